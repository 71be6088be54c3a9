// Destroying volumes: whatever destroyable falls in, a unit walking or a body moved in, dies of it.
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/hazards/destroing_trigger.h"
#include "game/units/die_type.h"
#include "game/units/path_controller.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"
#include "tests/support/game/hit_recorder.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

// Sends a unit down a straight path from z = 0 to z = 10 across a pit at z = 3, and moves a
// separate body into the same pit, so one volume is tried on both kinds of visitor. The unit is
// watched through a Ref because it is destroyed, while the HitRecorder on the visitor keeps the
// kind of death it was dealt.
class DestroingTriggerTest : public LevelTest {
 protected:
  DestroingTriggerTest() {
    path->offsetPath = 0;
    MakePath({{0, 0, 0}, {0, 0, 10}});
  }
};

TEST_F(DestroingTriggerTest, DestroyingVolumeRemovesWhatFallsIn) {
  DestroingTrigger& pit = Volume<DestroingTrigger>("Pit", 3);
  DestroingTrigger& shown = Volume<DestroingTrigger>("Shown Pit", 30);
  // Set before the first step, because the volume's renderer is switched off at start.
  shown.hideByStart = false;
  const engine::Ref<Unit> walker(&MakeUnit(true, {0, 0, 0}));
  engine::GameObject& visitor = BodyOnLayer("Default");
  auto& probe = visitor.AddComponent<HitRecorder>();
  Step();
  EXPECT_FALSE(pit.GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(shown.GetComponent<engine::MeshRenderer>()->enabled());

  MoveTo(visitor, {0, 0.5f, 3});
  StepSeconds(2);
  EXPECT_FALSE(walker) << "the unit walked in and is gone";
  EXPECT_TRUE(units->PlayerUnits().empty());
  // Comparing with a one-element list also fails if the same entry is reported twice.
  EXPECT_EQ(probe.hits, std::vector<DieType>{DieType::Destroy})
      << "found through the parent of the collider that entered";
}

}  // namespace
}  // namespace flockguard::test
