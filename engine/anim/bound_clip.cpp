#include "engine/anim/bound_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/guarded_call.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/invoke_method.h"

namespace engine {

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root)
    : clip_(std::move(clip)), root_(&root), length_(clip_->duration()) {
  for (std::size_t i = 0; i < clip_->curves.size(); ++i) {
    const ClipCurve& curve = clip_->curves[i];
    Transform* transform =
        curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
    if (transform == nullptr) {
      Log::Warning("Clip '{}' curves[{}]: '{}' has no child '{}'", clip_->displayName(), i,
                   root.name(), curve.path);
      continue;
    }
    int channel = -1;
    std::string error;
    const AnimationBinding* binding = AnimationBindings::Resolve(curve.property, channel, error);
    if (binding == nullptr) {
      Log::Warning("Clip '{}' curves[{}]: {}", clip_->displayName(), i, error);
      continue;
    }
    GameObject& object = transform->gameObject();
    auto target = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) {
      return t.binding == binding && t.object.get() == &object;
    });
    if (target == targets_.end())
      target = targets_.insert(targets_.end(), Target{&object, binding});
    const auto slot = static_cast<std::size_t>(std::max(channel, 0));
    target->curves[slot] = &curve.curve;
    target->mask |= 1u << slot;
  }
}

void BoundClip::Sample(float time, AnimationPose& pose, float weight) const {
  time = std::clamp(time, 0.0f, length_);
  for (const Target& target : targets_) {
    GameObject* object = target.object.get();
    if (object == nullptr) continue;
    ChannelValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      const AnimationCurve* curve = target.curves[i];
      if (curve == nullptr) continue;
      values[i] = target.binding->stepped ? curve->EvaluateStepped(time) : curve->Evaluate(time);
    }
    pose.Add(*object, *target.binding, target.mask, values, weight);
  }
}

void BoundClip::FireEvents(double from, double to, bool loop) const {
  if (clip_->events.empty() || !(to > from)) return;
  if (!loop || !(length_ > 0)) {
    for (const AnimationEvent& event : clip_->events) {
      if (event.time > from && event.time <= to) FireEvent(event);
    }
    return;
  }
  // Each pass of the loop met by (from, to].
  const auto first = static_cast<long long>(std::floor(std::max(from, 0.0) / length_));
  const auto last = static_cast<long long>(std::floor(to / length_));
  for (long long pass = first; pass <= last; ++pass) {
    for (const AnimationEvent& event : clip_->events) {
      const double at = static_cast<double>(pass) * length_ + event.time;
      if (at > from && at <= to) FireEvent(event);
    }
  }
}

void BoundClip::FireEvent(const AnimationEvent& event) const {
  GameObject* root = root_.get();
  if (root == nullptr) return;
  bool received = false;
  for (Behaviour* behaviour : root->GetComponents<Behaviour>()) {
    if (behaviour->GetType().FindMethod(event.function) == nullptr) continue;
    received = true;
    GuardedCall(*behaviour, "AnimationEvent", [&] {
      if (InvokeResult result = InvokeMethod(*behaviour, event.function, event.argument); !result)
        Log::Warning("Animation event '{}' of clip '{}' on '{}': {}", event.function,
                     clip_->displayName(), root->name(), result.reason);
    });
  }
  if (!received)
    Log::Warning("Animation event '{}' of clip '{}' has no receiver on '{}'", event.function,
                 clip_->displayName(), root->name());
}

}  // namespace engine
