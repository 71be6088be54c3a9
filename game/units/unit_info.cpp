/*
 * Registers the settings of a unit kind for reflection, so that they can be reached by name.
 */
#include "game/units/unit_info.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace flockguard {

FG_DEFINE_TYPE(UnitInfo) {
  // The strings are the names seen outside the code and differ from the members' in their capital
  // first letter, so renaming a member does not require changing its string.
  type.Field("UnitMaterial", &UnitInfo::unitMaterial)
      .Field("EnemyLayerName", &UnitInfo::enemyLayerName)
      .Field("FriendLayerName", &UnitInfo::friendLayerName)
      .Field("EnemyLayer", &UnitInfo::enemyLayer)
      .Field("FriendLayer", &UnitInfo::friendLayer)
      .Field("Speed", &UnitInfo::speed)
      .Field("AttackDistance", &UnitInfo::attackDistance)
      .Field("StoppingDistance", &UnitInfo::stoppingDistance)
      .Field("CheckDistance", &UnitInfo::checkDistance)
      .Field("CheckEnemies", &UnitInfo::checkEnemies)
      .Field("CheckFriends", &UnitInfo::checkFriends)
      .Field("IsPlayerUnit", &UnitInfo::isPlayerUnit);
}

}  // namespace flockguard
