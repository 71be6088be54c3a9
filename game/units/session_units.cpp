#include "game/units/session_units.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "game/units/unit.h"
#include "game/units/unit_info.h"

namespace flockguard {

FG_DEFINE_TYPE(SessionUnits) {
  type.Field("onPlayerUnitsChange", &SessionUnits::onPlayerUnitsChange);
}

void SessionUnits::Awake() {
  instance_ = this;
}

void SessionUnits::SetPlayerUnit(Unit& unit) {
  const auto known =
      std::find_if(playerUnits_.begin(), playerUnits_.end(),
                   [&unit](const engine::Ref<Unit>& entry) { return entry == &unit; });
  if (known != playerUnits_.end()) {
    if (!unit.IsPlayerUnit() || unit.IsDestroy()) playerUnits_.erase(known);
  } else if (unit.IsPlayerUnit()) {
    playerUnits_.emplace_back(&unit);
    ++joinedPlayerUnits_;
    const engine::Ref<SessionUnits> self(this);
    const engine::Ref<Unit> registered(&unit);
    unit.onDie.AddListener([self, registered](const engine::Argument&) {
      if (!self) return;
      if (registered) self->CountDeath(*registered);
      self->UpdatePlayerUnitsList();
    });
  }
  onPlayerUnitsChange.Invoke();
}

void SessionUnits::UpdatePlayerUnitsList() {
  // The change is announced after every entry looked at, so listeners may see the list shrink
  // step by step; an index walk survives them changing it meanwhile.
  for (std::size_t i = 0; i < playerUnits_.size();) {
    const Unit* unit = playerUnits_[i].get();
    if (unit == nullptr || unit->IsDestroy()) {
      playerUnits_.erase(playerUnits_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
    onPlayerUnitsChange.Invoke();
  }
}

void SessionUnits::CountDeath(const Unit& unit) {
  const bool listed =
      std::any_of(playerUnits_.begin(), playerUnits_.end(),
                  [&unit](const engine::Ref<Unit>& entry) { return entry == &unit; });
  if (listed) playerDeaths_.push_back(unit.GetDeathCause());
}

std::optional<DeathCause> SessionUnits::MostCommonPlayerDeath() const {
  std::optional<DeathCause> blamed;
  int most = 0;
  for (const DeathCause cause : playerDeaths_) {
    const auto count =
        static_cast<int>(std::count(playerDeaths_.begin(), playerDeaths_.end(), cause));
    // Walking in order of death, a later cause with as many deaths takes over.
    if (count >= most) {
      most = count;
      blamed = cause;
    }
  }
  return blamed;
}

}  // namespace flockguard
