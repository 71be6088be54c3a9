/*
 * Turns the object by its rate times the frame time, so 90 degrees per second at 1/60 s gives 1.5.
 */
#include "apps/flockguard/demo/spinner.h"

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace flockguard::demo {

FG_DEFINE_TYPE(Spinner) {
  type.Field("degreesPerSecond", &Spinner::degreesPerSecond);
}

void Spinner::Update() {
  transform().Rotate(degreesPerSecond * engine::Time::deltaTime());
}

}  // namespace flockguard::demo
