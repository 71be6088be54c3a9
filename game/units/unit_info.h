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
  std::shared_ptr<engine::Material> unitMaterial;
  std::string enemyLayerName;
  std::string friendLayerName;
  engine::CollisionMask enemyLayer;
  engine::CollisionMask friendLayer;
  float speed = 2;
  float attackDistance = 0.5f;
  float stoppingDistance = 0.3f;
  float checkDistance = 3;
  bool checkEnemies = false;
  bool checkFriends = false;
  bool isPlayerUnit = true;
};

}  // namespace flockguard
