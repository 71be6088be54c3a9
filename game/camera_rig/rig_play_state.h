#pragma once

#include <functional>

namespace flockguard {

// Whether play has started and whether it is paused, as the rig reads them. The level loop sits
// above the rig (it steps the rig's states), so it hands its answers down with Connect; until it
// does, and in a scene without a loop, play is neither started nor paused.
class RigPlayState {
 public:
  RigPlayState() = delete;

  static void Connect(std::function<bool()> isStarted, std::function<bool()> isPaused);
  static void Disconnect();

  static bool IsStarted();
  static bool IsPaused();
};

}  // namespace flockguard
