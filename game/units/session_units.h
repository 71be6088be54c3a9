#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/units/death_cause.h"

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
  // What most of the player units that died so far died of, the latest cause among equals: what
  // a loss is blamed on. Nothing before the first death.
  std::optional<DeathCause> MostCommonPlayerDeath() const;
  // Every player unit that ever joined the list, the dead included.
  int JoinedPlayerUnits() const { return joinedPlayerUnits_; }

  engine::CallbackList onPlayerUnitsChange;

 private:
  void UpdatePlayerUnitsList();
  // Once per unit: a dead unit hit again raises its death anew, but it left the list already.
  void CountDeath(const Unit& unit);

  std::vector<engine::Ref<Unit>> playerUnits_;
  std::vector<DeathCause> playerDeaths_;  // in the order they died
  int joinedPlayerUnits_ = 0;
  static inline engine::Ref<SessionUnits> instance_;
};

}  // namespace flockguard
