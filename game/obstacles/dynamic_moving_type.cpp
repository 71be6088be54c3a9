#include "game/obstacles/dynamic_moving_type.h"

#include "engine/reflect/type_builder.h"
#include "game/obstacles/dynamic_obstacle.h"

namespace flockguard {

// Ties a moving type to the body it moves and the obstacle that drives it, once.
FG_DEFINE_TYPE(DynamicMovingType) {}

void DynamicMovingType::Init(engine::Rigidbody& handler, DynamicObstacle& executor) {
  if (_isInit) return;
  _isInit = true;
  handler_ = &handler;
  target_ = &executor;
  // Comes after both references are set, because an override may use Handler(), as Moving does.
  OnInit();
}

}  // namespace flockguard
