/*
 * Checks Transform on small object trees built in the fixture's world: how a local pose combines
 * with the parent's, what reparenting keeps or refuses, which way turns go, sibling order and path
 * lookup, and the counters that tell of a move. The tests change one object and read the result
 * from it or from its relatives. Poses that involve a rotation are compared with a tolerance
 * because turning leaves rounding errors, while identities and versions must match exactly.
 */
#include "engine/core/transform.h"

#include <cstdint>
#include <vector>

#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using TransformTest = WorldTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The child's local position is set before the parent moves, so its world values have to follow
// from later changes. Its (0, 0, 2) is scaled to (0, 0, 4), turned to (4, 0, 0) and shifted by (1,
// 0, 0), giving (5, 0, 0).
TEST_F(TransformTest, ChildWorldPoseFollowsItsParent) {
  Transform& parent = world.CreateGameObject("P").transform();
  Transform& child = world.CreateGameObject("C", &parent).transform();
  child.set_localPosition({0, 0, 2});
  parent.set_position({1, 0, 0});
  parent.set_rotation(Euler(0, 90, 0));  // +z turns to +x
  parent.set_localScale({2, 2, 2});
  ExpectNear(child.position(), {5, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(child.lossyScale(), {2, 2, 2});
  ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
  // A direction is only rotated, while a vector takes the scale too, hence length 1 here and 2 on
  // the next line.
  ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
  ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
  Transform& parent = world.CreateGameObject("P").transform();
  parent.SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
  Transform& kept = world.CreateGameObject("Kept").transform();
  Transform& local = world.CreateGameObject("Local").transform();
  kept.set_position({0, 0, 5});
  local.set_position({0, 0, 5});

  kept.SetParent(&parent, true);
  // Kept local values are read in the parent's frame: (0, 0, 5) turns to (5, 0, 0) and is added to
  // (10, 0, 0).
  local.SetParent(&parent, false);
  ExpectNear(kept.position(), {0, 0, 5});
  ExpectNear(kept.forward(), {0, 0, 1});
  ExpectNear(local.localPosition(), {0, 0, 5});
  ExpectNear(local.position(), {15, 0, 0});
}

TEST_F(TransformTest, ParentingThatWouldMakeACycleIsRefused) {
  Transform& a = world.CreateGameObject("A").transform();
  Transform& b = world.CreateGameObject("B", &a).transform();
  // b is already a child of a, so this would close a loop. The call must leave both links as they
  // were and log one error, as must the self-parenting below.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  a.SetParent(&a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "its own ancestor"), 2);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(TransformTest, LookAtAndRotateFollowTheLeftHandedConventions) {
  Transform& t = world.CreateGameObject("T").transform();
  t.LookAt(Vector3{5, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});

  t.set_rotation(kIdentityRotation);
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  t.Rotate({90, 0, 0}, Space::Self);  // pitching about its own right (now -z) tips forward down
  ExpectNear(t.forward(), {0, -1, 0});

  t.set_rotation(kIdentityRotation);
  t.set_position({1, 0, 0});
  // A quarter turn about up takes +x to -z, so the point (1, 0, 0) orbits to (0, 0, -1).
  t.RotateAround({0, 0, 0}, vec3::up, 90);
  ExpectNear(t.position(), {0, 0, -1});
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
  Transform& t = world.CreateGameObject("T").transform();
  t.set_eulerAngles({90, 90, 0});
  // x first tips forward down, then y turns it; down stays down.
  ExpectNear(t.forward(), {0, -1, 0});
  // Up goes to +z under the x turn and then to +x under the y turn. With y first, forward would
  // end at +x instead of down.
  ExpectNear(t.up(), {1, 0, 0});
  // At 90 degrees of pitch, y and z turn about the same axis, so several triples describe this
  // pose; the one with z at 0 is expected back.
  ExpectNear(t.eulerAngles(), {90, 90, 0}, 1e-2f);
}

TEST_F(TransformTest, ChildrenKeepOrderAndFindByPath) {
  Transform& root = world.CreateGameObject("Root").transform();
  Transform& a = world.CreateGameObject("A", &root).transform();
  Transform& b = world.CreateGameObject("B", &root).transform();
  Transform& deep = world.CreateGameObject("Deep", &b).transform();
  EXPECT_EQ(root.Find("B/Deep"), &deep);
  EXPECT_EQ(root.Find("A/Deep"), nullptr);
  EXPECT_EQ(world.Find("Root/B/Deep"), &deep.gameObject());
  b.SetAsFirstSibling();
  EXPECT_EQ(&root.GetChild(0), &b);
  EXPECT_EQ(a.GetSiblingIndex(), 1u);
  EXPECT_TRUE(deep.IsChildOf(root));
}

TEST_F(TransformTest, PoseVersionMovesWhenAnAncestorMoves) {
  Transform& parent = world.CreateGameObject("P").transform();
  Transform& child = world.CreateGameObject("C", &parent).transform();
  const auto before = child.poseVersion();
  child.hasChanged = false;
  parent.set_position({0, 1, 0});
  EXPECT_GT(child.poseVersion(), before);
  EXPECT_TRUE(child.hasChanged);
}

TEST_F(TransformTest, AMoveReachesEveryDescendantOnceAndNothingElse) {
  // P(Leaf, Mid(G1, G2(Deep))), and Other beside P: leaves and inner nodes take different paths.
  Transform& parent = world.CreateGameObject("P").transform();
  Transform& leaf = world.CreateGameObject("Leaf", &parent).transform();
  Transform& mid = world.CreateGameObject("Mid", &parent).transform();
  Transform& g1 = world.CreateGameObject("G1", &mid).transform();
  Transform& g2 = world.CreateGameObject("G2", &mid).transform();
  Transform& deep = world.CreateGameObject("Deep", &g2).transform();
  Transform& other = world.CreateGameObject("Other").transform();
  deep.set_localPosition({0, 0, 1});
  const std::vector<Transform*> moved{&parent, &leaf, &mid, &g1, &g2, &deep};
  std::vector<std::uint64_t> before;
  for (Transform* t : moved) {
    before.push_back(t->poseVersion());
    // Cleared after the setup, so that only a flag set by the move below counts.
    t->hasChanged = false;
  }
  const std::uint64_t otherBefore = other.poseVersion();
  other.hasChanged = false;
  const std::uint64_t anyBefore = Transform::anyPoseVersion();
  parent.set_position({3, 0, 0});
  for (std::size_t i = 0; i < moved.size(); ++i) {
    EXPECT_EQ(moved[i]->poseVersion(), before[i] + 1) << moved[i]->name();
    EXPECT_TRUE(moved[i]->hasChanged) << moved[i]->name();
  }
  // The global counter grows by one for each of the six moved transforms, so visiting a descendant
  // twice would show here as well as in its own version.
  EXPECT_EQ(Transform::anyPoseVersion(), anyBefore + moved.size());
  EXPECT_EQ(other.poseVersion(), otherBefore);
  EXPECT_FALSE(other.hasChanged);
  EXPECT_EQ(deep.position(), Vector3(3, 0, 1));
}

TEST_F(TransformTest, GetComponentSearchesDownAndUp) {
  GameObject& root = world.CreateGameObject("Root");
  GameObject& child = world.CreateGameObject("Child", &root.transform());
  GameObject& hidden = world.CreateGameObject("Hidden", &child.transform());
  hidden.SetActive(false);
  auto& inChild = child.AddComponent<Recorder>();
  auto& inHidden = hidden.AddComponent<Recorder>();
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &inChild);
  // The search begins at the object itself, so hidden's own Recorder wins over the one on child;
  // passing true lets inactive objects count.
  EXPECT_EQ(hidden.GetComponentInParent<Recorder>(true), &inHidden);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
}  // namespace engine::test
