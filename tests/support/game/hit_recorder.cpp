/*
 * Defines the reflected type HitRecorder, with no fields described in its body.
 */
#include "tests/support/game/hit_recorder.h"

#include "engine/reflect/type_builder.h"

namespace flockguard::test {

FG_DEFINE_TYPE(HitRecorder) {}

}  // namespace flockguard::test
