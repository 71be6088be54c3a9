#include "game/units/unit_info.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace flockguard {

FG_DEFINE_TYPE(UnitInfo) {
  type.Field("UnitMaterial", &UnitInfo::UnitMaterial)
      .Field("EnemyLayerName", &UnitInfo::EnemyLayerName)
      .Field("FriendLayerName", &UnitInfo::FriendLayerName)
      .Field("EnemyLayer", &UnitInfo::EnemyLayer)
      .Field("FriendLayer", &UnitInfo::FriendLayer)
      .Field("Speed", &UnitInfo::Speed)
      .Field("AttackDistance", &UnitInfo::AttackDistance)
      .Field("StoppingDistance", &UnitInfo::StoppingDistance)
      .Field("CheckDistance", &UnitInfo::CheckDistance)
      .Field("CheckEnemies", &UnitInfo::CheckEnemies)
      .Field("CheckFriends", &UnitInfo::CheckFriends)
      .Field("IsPlayerUnit", &UnitInfo::IsPlayerUnit);
}

}  // namespace flockguard
