#pragma once

#include <vector>

#include "engine/anim/animation_binding.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

// The values clips want for their properties this frame, with weights, blended and written in
// one go. A property whose weights sum to less than 1 keeps that share of its current value, so a
// fade-in starts from where the object is.
class AnimationPose {
 public:
  // `mask` has bit i set for each channel i given in `values`.
  void Add(GameObject& object, const AnimationBinding& binding, unsigned mask,
           const ChannelValues& values, float weight);
  // Writes every property added since the last Apply, then forgets them.
  void Apply();
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Ref<GameObject> object;
    const AnimationBinding* binding;
    ChannelValues sum{};
    ChannelValues weight{};
    ChannelValues heaviest{};  // stepped properties take the value of the largest weight
    ChannelValues heaviestWeight{};
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
