#pragma once

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The result and start popups, asked for through EventManager by name; the level's screen
// answers them ("OpenWinPopup" carries a CurrencyReward).
enum class PopupsEnum {
  OpenStartGame,
  OpenLosePopup,
  OpenWinPopup,
};
FG_ENUM(PopupsEnum, OpenStartGame, OpenLosePopup, OpenWinPopup)

}  // namespace flockguard
