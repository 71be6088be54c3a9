/*
 * Points the shared Recorder sink at the running test's call log, then clears it.
 */
#include "tests/support/engine/world_fixture.h"

#include "engine/reflect/type_builder.h"

namespace engine::test {
FG_DEFINE_TYPE(Recorder) {}

WorldTest::WorldTest() {
  Recorder::sink = &calls;
}

WorldTest::~WorldTest() {
  Recorder::sink = nullptr;
}
}  // namespace engine::test
