#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace flockguard {

// Counts the wolves killed in the level, shows the count and keeps it as a tracked statistic.
class WolfKiller final : public engine::Behaviour {
  FG_REFLECTED(WolfKiller, engine::Behaviour)

 public:
  static constexpr std::string_view trackedKey = "wolfs kills";

  void Start() override;

  // For wiring, to a hostile unit's onDie for instance.
  void KillWolf();

  engine::Ref<engine::Text> killBar;
  int wolfsKills = 0;

 private:
  void ShowKills();
};

}  // namespace flockguard
