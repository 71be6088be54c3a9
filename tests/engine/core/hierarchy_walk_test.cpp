// Walks over an object's hierarchy: the order they visit in, and parent chains far deeper than a
// thread's stack has room for a call per level (150,000 would need several MiB; a phone's main
// thread has about one).
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using HierarchyWalk = WorldTest;

TEST_F(HierarchyWalk, VisitsParentsBeforeChildrenInSiblingOrderAndSkipsInactiveSubtrees) {
  // A(B(C, D(E)), F(G)), with F inactive.
  GameObject& a = world.CreateGameObject("A");
  GameObject& b = world.CreateGameObject("B", &a.transform());
  world.CreateGameObject("C", &b.transform());
  GameObject& d = world.CreateGameObject("D", &b.transform());
  world.CreateGameObject("E", &d.transform());
  GameObject& f = world.CreateGameObject("F", &a.transform());
  world.CreateGameObject("G", &f.transform());
  f.SetActive(false);
  const auto visited = [&a](bool includeInactive, const std::string& stopAt = "") {
    std::string names;
    a.Walk(includeInactive, [&](GameObject& object) {
      names += object.name();
      return object.name() == stopAt;
    });
    return names;
  };
  EXPECT_EQ(visited(true), "ABCDEFG");
  EXPECT_EQ(visited(false), "ABCDE");
  EXPECT_EQ(visited(true, "D"), "ABCD");
}

class DeepChain : public WorldTest {
 protected:
  static constexpr int kDepth = 150000;

  // Each link one unit above its parent; the leaf carries a Recorder.
  DeepChain() {
    Transform* parent = nullptr;
    for (int i = 0; i < kDepth; ++i) {
      GameObject& link = world.CreateGameObject(i + 1 == kDepth ? "Leaf" : "Link", parent);
      link.transform().set_localPosition({0, 1, 0});
      parent = &link.transform();
    }
    leaf = &parent->gameObject();
    root = &parent->root().gameObject();
    leaf->AddComponent<Recorder>();
    root->transform().set_localScale({2, 2, 2});
  }

  GameObject* root = nullptr;
  GameObject* leaf = nullptr;
};

TEST_F(DeepChain, PosesAndScalesComeDownTheWholeChain) {
  EXPECT_EQ(leaf->transform().position(), Vector3(0, 2 * kDepth - 1, 0));
  EXPECT_EQ(leaf->transform().lossyScale(), Vector3(2, 2, 2));
  const std::uint64_t before = leaf->transform().poseVersion();
  root->transform().set_position({5, 0, 0});
  EXPECT_GT(leaf->transform().poseVersion(), before);
  EXPECT_EQ(leaf->transform().position(), Vector3(5, 2 * (kDepth - 1), 0));
}

TEST_F(DeepChain, SearchesReachTheLeaf) {
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), leaf->GetComponent<Recorder>());
}

TEST_F(DeepChain, DeactivationAndActivationReachTheLeaf) {
  calls.clear();
  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(calls, (CallLog{"Leaf.OnDisable", "Leaf.OnEnable"}));
}

TEST_F(DeepChain, DestroyingTheRootDestroysTheWholeChain) {
  calls.clear();
  world.DestroyImmediate(root);
  EXPECT_EQ(calls, (CallLog{"Leaf.OnDisable", "Leaf.OnDestroy"}));
  EXPECT_EQ(world.activeScene().objectCount(), 0u);
}

}  // namespace
}  // namespace engine::test
