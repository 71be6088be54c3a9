#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/collision_mask.h"
#include "engine/reflect/asset.h"

namespace engine {
class Material;
}

namespace flockguard {

// One kind of unit: how it looks, which layers it lives on and searches, how fast it walks and
// how it hunts. Designer-made; read-only for the code.
class UnitInfo final : public engine::Asset {
  FG_REFLECTED(UnitInfo, engine::Asset)

 public:
  std::shared_ptr<engine::Material> UnitMaterial;
  std::string EnemyLayerName;
  std::string FriendLayerName;
  engine::CollisionMask EnemyLayer;
  engine::CollisionMask FriendLayer;
  float Speed = 2;
  float AttackDistance = 0.5f;
  float StoppingDistance = 0.3f;
  float CheckDistance = 3;
  bool CheckEnemies = false;
  bool CheckFriends = false;
  bool IsPlayerUnit = true;
};

}  // namespace flockguard
