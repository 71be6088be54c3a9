#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"

namespace flockguard {

class Unit;

// The living player units of the level. Every unit reports here when it takes its properties;
// the list is purged when a registered unit dies, and onPlayerUnitsChange tells the session.
class SessionUnits final : public engine::Behaviour {
  FG_REFLECTED(SessionUnits, engine::Behaviour)

 public:
  // The list of the level, the one awake last; units and spawners find it here.
  static SessionUnits* Instance() { return instance_.get(); }

  void Awake() override;

  void SetPlayerUnit(Unit& unit);
  const std::vector<engine::Ref<Unit>>& PlayerUnits() const { return playerUnits_; }
  // Every player unit that ever joined the list, the dead included.
  int JoinedPlayerUnits() const { return joinedPlayerUnits_; }

  engine::CallbackList onPlayerUnitsChange;

 private:
  void UpdatePlayerUnitsList();

  std::vector<engine::Ref<Unit>> playerUnits_;
  int joinedPlayerUnits_ = 0;
  static inline engine::Ref<SessionUnits> instance_;
};

}  // namespace flockguard
