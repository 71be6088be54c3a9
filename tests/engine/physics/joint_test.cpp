/*
 * Checks that joints hold bodies together under falls, kicks, spin and removal. Most tests build a
 * row of capsules joined end to end, run one step, disturb a body, and step on until the result
 * can be judged. Holding together is measured by turning the joined end of each neighbour into
 * world space and comparing the two points, so it does not depend on how the chain has swung.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/fixed_joint.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A hanging chain of capsules, each 1 m long along y, the first tied to the world at y = 10.
  std::vector<GameObject*> MakeChain(int links) {
    // Link i has its centre at 9.5 - i and its anchor 0.5 above that, so neighbours meet exactly:
    // link 1's top is 8.5 + 0.5 = 9, and link 0's bottom is 9.5 - 0.5 = 9. The capsules are 0.9
    // long, which leaves a gap of 0.1 between them.
    std::vector<GameObject*> chain;
    for (int i = 0; i < links; ++i) {
      GameObject& link = world.CreateGameObject("Link" + std::to_string(i));
      link.transform().set_position(Vector3(0, 9.5f - static_cast<float>(i), 0));
      auto& capsule = link.AddComponent<CapsuleCollider>();
      capsule.set_radius(0.15f);
      capsule.set_height(0.9f);
      link.AddComponent<Rigidbody>();
      auto& joint = link.AddComponent<CharacterJoint>();
      joint.set_anchor(Vector3(0, 0.5f, 0));
      // The twist axis runs along the link, so twist limits act on spin about its length.
      joint.set_axis(Vector3(0, 1, 0));
      joint.set_swingAxis(Vector3(1, 0, 0));
      // The first link has no connected body, which ties it to the world.
      if (!chain.empty()) joint.set_connectedBody(chain.back()->GetComponent<Rigidbody>());
      chain.push_back(&link);
    }
    return chain;
  }
};

TEST_F(JointTest, ARagdollChainDroppedOnTheGroundSettlesWithoutExploding) {
  Ground();
  // Six limbs along x, each tied at its -x end to the one before, dropped from 2 m.
  std::vector<GameObject*> limbs;
  for (int i = 0; i < 6; ++i) {
    GameObject& limb = world.CreateGameObject("Limb" + std::to_string(i));
    limb.transform().set_position(Vector3(static_cast<float>(i), 2, 0));
    auto& capsule = limb.AddComponent<CapsuleCollider>();
    capsule.set_direction(CapsuleDirection::X);
    capsule.set_radius(0.15f);
    capsule.set_height(0.9f);
    limb.AddComponent<Rigidbody>();
    // The first limb gets no joint, as one without a connected body would pin the chain to the
    // world in mid-air.
    if (!limbs.empty()) {
      auto& joint = limb.AddComponent<CharacterJoint>();
      joint.set_anchor(Vector3(-0.5f, 0, 0));
      joint.set_connectedBody(limbs.back()->GetComponent<Rigidbody>());
    }
    limbs.push_back(&limb);
  }
  physics.Simulate(0.02f);
  // A velocity change ignores mass: the last limb gains 4 m/s sideways, which pulls on the joints
  // while the chain falls.
  limbs.back()->GetComponent<Rigidbody>()->AddForce(Vector3(0, 0, 4), ForceMode::VelocityChange);
  Step(600);
  for (std::size_t i = 0; i < limbs.size(); ++i) {
    const Transform& limb = limbs[i]->transform();
    ASSERT_TRUE(IsFinite(limb.position())) << "limb " << i;
    EXPECT_LT(limb.position().y, 0.3f) << "limb " << i << " is not on the ground";
    // Near rest after 600 steps; a chain that kept jittering would fail here.
    EXPECT_LT(Magnitude(limbs[i]->GetComponent<Rigidbody>()->velocity()), 0.1f) << "limb " << i;
    if (i == 0) continue;
    // Limbs are 1 apart, so the -x end of this one and the +x end of the last started as the same
    // point.
    const Vector3 end = limb.TransformPoint(Vector3(-0.5f, 0, 0));
    const Vector3 previousEnd = limbs[i - 1]->transform().TransformPoint(Vector3(0.5f, 0, 0));
    EXPECT_LT(Distance(end, previousEnd), 0.05f) << "limb " << i << " came apart";
  }
}

TEST_F(JointTest, AHangingChainStaysInOnePiece) {
  std::vector<GameObject*> chain = MakeChain(6);
  physics.Simulate(0.02f);
  chain.back()->GetComponent<Rigidbody>()->AddForce(Vector3(8, 0, 3), ForceMode::VelocityChange);
  Step(300);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const Vector3 top = chain[i]->transform().TransformPoint(Vector3(0, 0.5f, 0));
    // The first link is measured against its fixed point in the world, the others against the
    // bottom of the link above.
    const Vector3 expectedTop =
        i == 0 ? Vector3(0, 10, 0) : chain[i - 1]->transform().TransformPoint(Vector3(0, -0.5f, 0));
    EXPECT_LT(Distance(top, expectedTop), 0.05f) << "link " << i << " came apart";
  }
}

TEST_F(JointTest, TwistLimitsHoldTheLink) {
  std::vector<GameObject*> chain = MakeChain(1);
  auto& joint = *chain[0]->GetComponent<CharacterJoint>();
  joint.set_lowTwistLimit({-10, 0, 0});
  joint.set_highTwistLimit({10, 0, 0});
  // With gravity off, the spin given below is what drives the link against its limits.
  chain[0]->GetComponent<Rigidbody>()->set_useGravity(false);
  physics.Simulate(0.02f);
  chain[0]->GetComponent<Rigidbody>()->set_angularVelocity(Vector3(0, 6, 0));  // about the axis
  Step(60);
  // Spin about y turns the forward vector sideways, so its angle from the original is the twist in
  // degrees. Unchecked, 6 rad/s is about 344 degrees a second; the bound of 15 gives the limit of
  // 10 some slack.
  const float twist = Angle(chain[0]->transform().rotation() * vec3::forward, vec3::forward);
  EXPECT_LT(twist, 15);
  EXPECT_TRUE(joint.isActive());
}

TEST_F(JointTest, AFixedJointHoldsTwoBodiesTogether) {
  Ground();
  GameObject& a = Box("A", Vector3(0, 3, 0), Vector3(1), Motion::Dynamic);
  // Boxes of size 1 set 1.5 apart leave a gap of 0.5, so it is the joint and not contact that
  // keeps the distance.
  GameObject& b = Box("B", Vector3(1.5f, 3, 0), Vector3(1), Motion::Dynamic);
  b.AddComponent<FixedJoint>().set_connectedBody(a.GetComponent<Rigidbody>());
  a.GetComponent<Rigidbody>()->AddForce(Vector3(0, 0, 5), ForceMode::VelocityChange);
  Step(120);
  EXPECT_NEAR(Distance(a.transform().position(), b.transform().position()), 1.5f, 0.02f);
}

TEST_F(JointTest, RemovingABodyTakesItsJointsOutFirst) {
  std::vector<GameObject*> chain = MakeChain(3);
  physics.Simulate(0.02f);
  // This joint belongs to link 2 and connects to link 1, so its own object outlives the body at
  // its other end.
  auto& lower = *chain[2]->GetComponent<CharacterJoint>();
  ASSERT_TRUE(lower.isActive());
  DestroyImmediate(chain[1]);
  // Checked before another step: the joint goes inactive with the removal itself.
  EXPECT_FALSE(lower.isActive());
  Step(60);
  // The last link fell free; the first still hangs.
  EXPECT_LT(chain[2]->transform().position().y, 5);
  EXPECT_NEAR(chain[0]->transform().TransformPoint(Vector3(0, 0.5f, 0)).y, 10, 0.05f);
}

}  // namespace
}  // namespace engine::test
