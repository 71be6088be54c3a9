#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class Object;

// The current TweenManager's tweens, for game code.
class Tweens {
 public:
  // Kills the tweens of `target` (for a game object: of it and its components). With `complete`
  // each first jumps to its end and runs its completion callback. Returns how many were killed.
  static int Kill(const Object& target, bool complete = false);
  // The tweens given `id` with SetId.
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object& target);
  // Tweens that have not ended yet, waiting in their delay included.
  static std::size_t Count();
};

}  // namespace engine
