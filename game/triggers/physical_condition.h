#pragma once

#include "engine/physics/collider.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"
#include "game/triggers/generic_condition.h"

namespace flockguard {

// A condition on the collider that touched a physical trigger; designers choose its kind in
// the trigger's `_conditions` ({"$type": "ColliderTagCondition", ...}).
class PhysicalCondition : public engine::Reflected, public GenericCondition<engine::Collider&> {
  FG_REFLECTED(PhysicalCondition, engine::Reflected)
};

}  // namespace flockguard
