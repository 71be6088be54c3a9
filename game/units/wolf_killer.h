#pragma once

#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace flockguard {

// Counts the wolves killed in the level, shows the count and keeps it as a tracked statistic.
// Every hostile unit reports its own death to the level's counter, so none is wired to it.
class WolfKiller final : public engine::Behaviour {
  FG_REFLECTED(WolfKiller, engine::Behaviour)

 public:
  static constexpr std::string_view trackedKey = "wolfs kills";

  // The counter of the level, the one awake last.
  static WolfKiller* Instance() { return instance_.get(); }

  void Awake() override;
  void Start() override;

  void KillWolf();

  engine::Ref<engine::Text> killBar;
  int wolfsKills = 0;

 private:
  void ShowKills();

  static inline engine::Ref<WolfKiller> instance_;
};

}  // namespace flockguard
