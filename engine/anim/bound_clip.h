#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_pose.h"

namespace engine {

// A clip tied to the objects it animates under one root: curve paths and properties resolved
// once. Curves that name a missing child or an unknown property are reported (with the clip and
// curve) and left out.
class BoundClip {
 public:
  BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root);

  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& shared() const { return clip_; }
  float length() const { return length_; }

  // Adds the clip's values at `time` (clamped to the clip) to `pose`.
  void Sample(float time, AnimationPose& pose, float weight) const;
  // Calls the events met when playback goes from `from` (excluded) to `to` (included), both
  // counted from the first start, so a looping clip's events fire once per loop passed.
  void FireEvents(double from, double to, bool loop) const;

 private:
  struct Target {
    Ref<GameObject> object;
    const AnimationBinding* binding;
    std::array<const AnimationCurve*, 4> curves{};
    unsigned mask = 0;
  };

  void FireEvent(const AnimationEvent& event) const;

  std::shared_ptr<const AnimationClip> clip_;
  Ref<GameObject> root_;
  float length_;
  std::vector<Target> targets_;
};

}  // namespace engine
