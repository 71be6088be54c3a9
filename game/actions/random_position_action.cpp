/*
 * Settles on a target when waking, then on each fire draws a point in the box and writes it as the
 * target's position relative to its parent.
 */
#include "game/actions/random_position_action.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(RandomPositionAction) {
  type.Field("_target", &RandomPositionAction::target)
      .Field("_positionMin", &RandomPositionAction::positionMin)
      .Field("_positionMax", &RandomPositionAction::positionMax);
}

void RandomPositionAction::Awake() {
  // Filled in on waking only: a target destroyed later is not replaced by this object, and Fire
  // then does nothing.
  if (!target) target = &gameObject();
}

void RandomPositionAction::Fire() {
  engine::GameObject* moved = target.get();
  if (moved == nullptr) return;
  engine::Random& random = engine::Random::Current();
  // One draw per axis, x first, so a replay moves it the same.
  const float x = random.Range(positionMin.x, positionMax.x);
  const float y = random.Range(positionMin.y, positionMax.y);
  const float z = random.Range(positionMin.z, positionMax.z);
  moved->transform().set_localPosition({x, y, z});
}

}  // namespace flockguard
