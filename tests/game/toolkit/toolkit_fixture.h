#pragma once

#include <functional>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/rx/timer_scheduler.h"
#include "engine/tween/tween_manager.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test {

// A world with the tweens, animators and timers views show and hide with.
class ToolkitTest : public engine::test::WorldTest {
 protected:
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::TimerScheduler timers{world};
};

// Counts its calls and notes what `probe` says at each, e.g. whether the root is still active.
class CallbackProbe {
 public:
  explicit CallbackProbe(std::function<bool()> probe = [] { return true; })
      : probe_(std::move(probe)) {}

  std::function<void()> Callback() {
    return [this] { seen.push_back(probe_()); };
  }
  int count() const { return static_cast<int>(seen.size()); }

  std::vector<bool> seen;

 private:
  std::function<bool()> probe_;
};

}  // namespace flockguard::test
