/*
 * Collects weighted channel values per object and binding through Add, then Apply merges them with
 * the object's current values and writes each property once. Contributions add up until Apply
 * clears them.
 */
#include "engine/anim/animation_pose.h"

#include <algorithm>

namespace engine {

void AnimationPose::Add(GameObject& object, const AnimationBinding& binding, unsigned mask,
                        const ChannelValues& values, float weight) {
  // Written as a negation so that a NaN weight is dropped too.
  if (!(weight > 0)) return;
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.binding == &binding && e.object.get() == &object;
  });
  if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Entry{&object, &binding});
  for (std::size_t i = 0; i < values.size(); ++i) {
    if ((mask & (1u << i)) == 0) continue;
    entry->sum[i] += values[i] * weight;
    entry->weight[i] += weight;
    if (weight > entry->heaviestWeight[i]) {
      entry->heaviestWeight[i] = weight;
      entry->heaviest[i] = values[i];
    }
  }
}

void AnimationPose::Apply() {
  for (const Entry& entry : entries_) {
    GameObject* object = entry.object.get();
    if (object == nullptr) continue;
    ChannelValues values{};
    // Reading first fills the channels nobody animates, so the write puts them back unchanged.
    if (!entry.binding->read(*object, values)) continue;
    for (std::size_t i = 0; i < values.size(); ++i) {
      const float weight = entry.weight[i];
      if (!(weight > 0)) continue;
      if (entry.binding->stepped) {
        values[i] = entry.heaviest[i];
      } else if (weight >= 1) {
        // Normalises an excess: values 2 and 4 at weight 0.75 each sum to 4.5, and 4.5 / 1.5 gives
        // 3.
        values[i] = entry.sum[i] / weight;
      } else {
        // The sum is already weighted: value 8 at 0.25 over a current 4 gives 4 * 0.75 + 2 = 5.
        values[i] = values[i] * (1 - weight) + entry.sum[i];
      }
    }
    entry.binding->write(*object, values);
  }
  entries_.clear();
}

}  // namespace engine
