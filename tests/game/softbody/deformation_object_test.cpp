// Dents: inward along the hit, only within the radius, never past the deepest dent allowed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/softbody/deformation_object.h"
#include "soft_fixture.h"

namespace flockguard::test::deformation_object_test {
namespace {

using engine::Vector3;

struct DentCase {
  const char* name;
  Vector3 point;                  // world
  std::optional<Vector3> inward;  // along the hit, into the object
  int hits;
  // The shift of the vertex at (1, 1, 1) and of the one at (-1, -1, -1).
  Vector3 corner, opposite;
};

class Dent : public SoftTest, public ::testing::WithParamInterface<DentCase> {};

// Placed away from the origin, so that a dent that depended on world coordinates would show.
TEST_P(Dent, MovesTheVerticesNearTheHit) {
  const DentCase& c = GetParam();
  DeformationObject& crate = Soft<DeformationObject>({10, 0, 10});
  crate.maxDeform = 0.3f;
  crate.gameObject().SetActive(true);
  for (int i = 0; i < c.hits; ++i)
    crate.AddDepresion(c.point + Vector3(10, 0, 10), 1, 1, c.inward);
  const std::vector<Vector3>& vertices = crate.meshVerticies();
  EXPECT_NEAR(engine::Distance(vertices[7] - Vector3(1, 1, 1), c.corner), 0, 1e-5f);
  EXPECT_NEAR(engine::Distance(vertices[0] - Vector3(-1, -1, -1), c.opposite), 0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dent,
    ::testing::Values(
        // On the corner, from above: the corner goes down by the full 0.3.
        DentCase{"OnTheCornerFromAbove", {1, 1, 1}, Vector3(0, -1, 0), 1, {0, -0.3f, 0}, {}},
        // Half a radius away: half the depth (falloff 1).
        DentCase{"HalfARadiusAway", {1, 1.5f, 1}, Vector3(0, -1, 0), 1, {0, -0.15f, 0}, {}},
        DentCase{"OutsideTheRadiusNothing", {1, 3, 1}, Vector3(0, -1, 0), 1, {}, {}},
        // Hit again and again: no deeper than maxDeform.
        DentCase{"NeverPastTheDeepestDent", {1, 1.5f, 1}, Vector3(0, -1, 0), 5, {0, -0.3f, 0}, {}},
        // On the far corner, which lies on the negative side of every axis: still inward.
        DentCase{"TheNegativeSideGoesInToo", {-1, -1, -1}, Vector3(1, 0, 0), 1, {}, {0.3f, 0, 0}},
        // Called without a direction: towards the centre.
        DentCase{"WithoutADirectionTowardsTheCentre",
                 {1, 1, 1},
                 std::nullopt,
                 1,
                 engine::Normalized(Vector3(-1, -1, -1)) * 0.3f,
                 {}}),
    [](const auto& entry) { return std::string(entry.param.name); });

}  // namespace
}  // namespace flockguard::test::deformation_object_test
