/*
 * Keeps one state of a list current and blends the rig's values when it changes. Start records the
 * pose, links the states to this switcher and selects the first. Every later step also ends in
 * TryChangeState, which captures the present values and has a tween call ApplyBlend on each
 * update. UpdateState runs the current state, which can read the blended values back through its
 * Controller.
 */
#include "game/camera_rig/camera_state_switcher.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/tween/value_tweens.h"
#include "game/camera_rig/camera_holder.h"
#include "game/camera_rig/camera_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(CameraStateSwitcher) {
  type.Field("_states", &CameraStateSwitcher::states)
      .Method("SetNextState", &CameraStateSwitcher::SetNextState)
      .Method("SetPreviousState", &CameraStateSwitcher::SetPreviousState)
      .Method("SetFirstState", &CameraStateSwitcher::SetFirstState)
      .Method("ResetStates", &CameraStateSwitcher::ResetStates)
      .Method("Freeze", &CameraStateSwitcher::Freeze)
      .Method("Unfreeze", &CameraStateSwitcher::Unfreeze);
}

void CameraStateSwitcher::Start() {
  initialPosition_ = transform().position();
  initialRotation_ = transform().rotation();
  // The links must be in place before SetFirstState makes a state current, since a state reaches
  // the blended values through its Controller. Empty slots are skipped.
  for (const std::shared_ptr<CameraState>& state : states) {
    if (state) state->Init(*this);
  }
  if (states.empty()) {
    engine::Log::Error(
        "CameraStateSwitcher of '{}': _states is empty; the rig stays without a state",
        gameObject().name());
    return;
  }
  SetFirstState();
}

void CameraStateSwitcher::UpdateState(float delta) {
  // Freezing holds back only the state's own update: states can still be changed, and running
  // blends go on.
  if (state_ && !isFreezed_) state_->OnUpdate(delta);
}

std::ptrdiff_t CameraStateSwitcher::IndexOfCurrent() const {
  // Compares pointers, not contents. A state listed twice is found at its first place: in A, B, A,
  // C the step after the second A leads to B.
  const auto found = std::find(states.begin(), states.end(), state_);
  return found == states.end() ? -1 : found - states.begin();
}

void CameraStateSwitcher::SetNextState() {
  const std::ptrdiff_t current = IndexOfCurrent();
  // An empty list also lands here, as nothing is found in it, so the modulo below never divides by
  // zero.
  if (!state_ || current < 0) {
    SetFirstState();
    return;
  }
  // Wraps at the end: with three states, index 2 gives (2 + 1) % 3 = 0.
  TryChangeState(states[static_cast<std::size_t>(current + 1) % states.size()]);
}

void CameraStateSwitcher::SetPreviousState() {
  if (states.empty()) return;
  const std::ptrdiff_t current = IndexOfCurrent();
  const std::size_t count = states.size();
  // The count is added before 1 is taken off so that the unsigned index cannot wrap below zero:
  // index 0 of 3 gives (0 + 3 - 1) % 3 = 2. Without a listed current state, the step goes to the
  // last one.
  const std::size_t previous =
      !state_ || current < 0 ? count - 1 : (static_cast<std::size_t>(current) + count - 1) % count;
  TryChangeState(states[previous]);
}

void CameraStateSwitcher::SetFirstState() {
  if (!states.empty()) TryChangeState(states.front());
}

void CameraStateSwitcher::ResetStates() {
  transform().set_position(initialPosition_);
  transform().set_rotation(initialRotation_);
}

void CameraStateSwitcher::TryChangeState(const std::shared_ptr<CameraState>& state) {
  if (!state) return;
  // Starts from the values as they are now, not from those of the state being left, so a change
  // made in mid-blend causes no jump. The copied pointer keeps the target state alive as long as
  // the callback needs it.
  const Blend blend{engine::Time::time(), smoothSpeed_, smoothedOffset_, state};
  state_ = state;
  engine::Ref<CameraStateSwitcher> self(this);
  // The callback runs after this method has returned, so it goes through a Ref checked on each
  // call instead of a bare `this`.
  auto onUpdate = [self, blend] {
    if (CameraStateSwitcher* switcher = self.get()) switcher->ApplyBlend(blend);
  };
  // Switching at once: no tween could divide the elapsed time by the transition's.
  CameraManager* manager = CameraManager::Instance();
  CameraHolder* holder = manager ? manager->Holder() : nullptr;
  engine::Camera* camera = holder ? holder->Main() : nullptr;
  // Written as a negation so that a NaN time also switches at once. state_ is already the new
  // state here, so ApplyBlend sees the same time, takes t = 1 and sets the target's values in
  // full.
  if (!(state->transitionTime > 0)) {
    if (camera) camera->fieldOfView = state->fov;
    ApplyBlend(blend);
    return;
  }
  engine::TweenHandle tween;
  if (camera != nullptr) {
    engine::Ref<engine::Camera> lens(camera);
    tween = engine::To([lens] { return lens ? lens->fieldOfView : 0.0f; },
                       [lens](const float& fov) {
                         if (engine::Camera* c = lens.get()) c->fieldOfView = fov;
                       },
                       state->fov, state->transitionTime)
                .SetTarget(*camera);
  } else {
    // No camera to widen: the blend still needs its clock.
    tween = engine::To([] { return 0.0f; }, [](const float&) {}, 1.0f, state->transitionTime);
  }
  tween.OnUpdate(std::move(onUpdate));
}

void CameraStateSwitcher::ApplyBlend(const Blend& blend) {
  // The elapsed share is of the transition time of the state current now, as a newer change
  // may have replaced the one this blend leads to. It stops at 1: past it the smoothstep would
  // turn back and undo the blend.
  const float duration = state_ ? state_->transitionTime : 0;
  const float t =
      duration > 0
          ? engine::Clamp01(static_cast<float>((engine::Time::time() - blend.startTime) / duration))
          : 1;
  // Smoothstep, flat at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.156, t = 0.5 gives 0.5 and t =
  // 1 gives 1.
  const float k = t * t * (3 - 2 * t);
  smoothSpeed_ = blend.initialSpeed + (blend.target->smoothSpeed - blend.initialSpeed) * k;
  smoothedOffset_ = blend.initialOffset + (blend.target->offset - blend.initialOffset) * k;
}

}  // namespace flockguard
