// The jelly: at rest until hit, pushed in where it is hit wherever the level stands, and its
// spring back, with and without damping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/vector.h"
#include "game/softbody/jelly_object.h"
#include "soft_fixture.h"

namespace flockguard::test::jelly_object_test {
namespace {

using engine::Vector3;

class JellyTest : public SoftTest {
 protected:
  JellyObject& Jelly(const Vector3& position, float bounce, float stiffness) {
    JellyObject& jelly = Soft<JellyObject>(position);
    jelly.bounceSpeed = bounce;
    jelly.stiffness = stiffness;
    jelly.fallForce = 100;
    jelly.gameObject().SetActive(true);
    return jelly;
  }
  // Where the vertex at (1, 1, 1) stands, less its rest position.
  static Vector3 CornerShift(const JellyObject& jelly) {
    const JellyVertex& corner = jelly.jellyVertices()[7];
    return corner.currentVertexPosition - corner.initialVertexPosition;
  }
};

TEST_F(JellyTest, NeverHitItStaysExactlyAtRest) {
  JellyObject& jelly = Jelly({0, 0, 0}, 20, 2);
  Step(120);
  for (const JellyVertex& vertex : jelly.jellyVertices()) {
    EXPECT_EQ(vertex.currentVertexPosition, vertex.initialVertexPosition);
    EXPECT_EQ(vertex.currentVelocity, Vector3(0, 0, 0));
  }
}

TEST_F(JellyTest, AHitPushesTheNearSideInTheSameWayWhereverTheLevelStands) {
  JellyObject& home = Jelly({0, 0, 0}, 20, 2);
  JellyObject& far = Jelly({100, -40, 250}, 20, 2);
  Step();
  // Hit on the top face from above: the normal points down, into the jelly.
  home.OnCollisionEnter(Hit(Vector3(0, 1, 0), {0, -1, 0}));
  far.OnCollisionEnter(Hit(Vector3(100, -39, 250), {0, -1, 0}));
  const Vector3 pushed = home.jellyVertices()[7].currentVelocity;
  EXPECT_LT(pushed.y, 0) << "the top corner goes in";
  EXPECT_LT(home.jellyVertices()[8].currentVelocity.y, 0) << "the centre goes down";
  EXPECT_LT(engine::Magnitude(home.jellyVertices()[0].currentVelocity), engine::Magnitude(pushed))
      << "the far bottom corner less than the near top one";
  for (std::size_t i = 0; i < home.jellyVertices().size(); ++i) {
    const Vector3 a = home.jellyVertices()[i].currentVelocity;
    const Vector3 b = far.jellyVertices()[i].currentVelocity;
    EXPECT_NEAR(engine::Distance(a, b), 0, 1e-5f) << "vertex " << i;
  }
}

struct SpringCase {
  const char* name;
  float bounce, stiffness;
  int frames;
  // Given the corner's downward shift just after the hit and after `frames` frames.
  std::function<bool(float early, float late)> holds;
  const char* meaning;
};

class JellySpring : public JellyTest, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(JellySpring, AfterAHit) {
  const SpringCase& c = GetParam();
  JellyObject& jelly = Jelly({0, 0, 0}, c.bounce, c.stiffness);
  Step();
  jelly.OnCollisionEnter(Hit(Vector3(0, 1, 0), {0, -1, 0}));
  Step(3);
  const float early = -CornerShift(jelly).y;
  ASSERT_GT(early, 0);
  Step(c.frames);
  const float late = -CornerShift(jelly).y;
  EXPECT_TRUE(c.holds(early, late)) << c.meaning << ": early " << early << ", late " << late;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JellySpring,
    ::testing::Values(
        // Three quarters of a period of sqrt(50) rad/s is about 0.67 s: the corner is out past
        // rest.
        SpringCase{"UndampedSwingsPastRest", 50, 0, 36, [](float, float late) { return late < 0; },
                   "out past its rest"},
        SpringCase{"DampedSettles", 50, 4, 300,
                   [](float early, float late) { return std::abs(late) < early * 0.01f; },
                   "within a hundredth of its first dent"},
        SpringCase{"WithoutASpringItDrifts", 0, 0, 60,
                   [](float early, float late) { return late > early * 10; }, "on and on inwards"}),
    [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace flockguard::test::jelly_object_test
