/*
 * Notes the game time of each fire and, if a shared list is set, the object's name.
 */
#include "action_probe.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace flockguard::test {

FG_DEFINE_TYPE(ActionProbe) {}

void ActionProbe::Fire() {
  firedAt.push_back(engine::Time::time());
  if (order != nullptr) order->push_back(gameObject().name());
}

}  // namespace flockguard::test
