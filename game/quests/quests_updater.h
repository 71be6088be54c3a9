#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace engine {
class World;
}

namespace flockguard {

// The one ticker of the held quests, on the object "Quests Updater" that lives for the whole
// run: every UpdateQuestsTime seconds of game time it ticks QuestManager with the game time
// since its last tick (the first with all the game time since start). Nothing else ticks quests,
// so none ages twice; while the time scale is 0 it waits.
class QuestsUpdater final : public engine::Behaviour {
  FG_REFLECTED(QuestsUpdater, engine::Behaviour)

 public:
  static constexpr const char* OBJECT_NAME = "Quests Updater";

  // Once per run, when the quests are on: makes the object that survives scene loads.
  static QuestsUpdater* CreateIfEnabled(engine::World& world);

  void OnEnable() override;

 private:
  engine::Routine Ticking();

  double last_ = 0;
};

}  // namespace flockguard
