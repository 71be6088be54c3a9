// The rubber bone: it lags behind its animated pose by no more than its limits and settles on a
// pose that stops changing.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"
#include "game/softbody/rubber_effect.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::rubber_effect_test {
namespace {

using engine::Vector3;

// Puts the bone where its animation would, every frame before the rubber acts.
class PoseProbe : public engine::Behaviour {
  FG_REFLECTED(PoseProbe, engine::Behaviour)

 public:
  Vector3 position{0, 0, 0};
  engine::Quaternion rotation = engine::kIdentityRotation;
  void Update() override { transform().SetPositionAndRotation(position, rotation); }
};

FG_DEFINE_TYPE(PoseProbe) {}

class RubberTest : public engine::test::WorldTest {};

TEST_F(RubberTest, LagsWithinItsLimitsAndSettlesOnAStillPose) {
  engine::GameObject& bone = world.CreateGameObject("Bone");
  auto& pose = bone.AddComponent<PoseProbe>();
  bone.AddComponent<RubberEffect>();
  Step();

  // The animation jumps: one unit along x and a quarter turn about y.
  pose.position = {1, 0, 0};
  pose.rotation = engine::Euler(0, 90, 0);
  Step();
  EXPECT_NEAR(engine::Distance(bone.transform().position(), pose.position), 0.05f, 1e-5f)
      << "held back by maxTranslation";
  EXPECT_NEAR(engine::Angle(bone.transform().rotation(), pose.rotation), 5, 1e-3f)
      << "held back by maxRotationDegrees";

  Step(120);
  EXPECT_LT(engine::Distance(bone.transform().position(), pose.position), 1e-4f);
  EXPECT_LT(engine::Angle(bone.transform().rotation(), pose.rotation), 0.05f);
}

}  // namespace
}  // namespace flockguard::test::rubber_effect_test
