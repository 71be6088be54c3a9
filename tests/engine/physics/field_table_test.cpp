/*
 * Checks that physics components can be set up from scene data alone. A type is found by name in
 * the registry, added to an object, and filled from JSON by the reflected field table; typed
 * getters and physics queries then show whether the values took effect. Good input goes through
 * Declare, which expects no errors, while the bad-field test reads directly so that it can look at
 * the error.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_registry.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

class FieldTableTest : public PhysicsTest {
 protected:
  // Adds the component named `type` and reads its fields the way a scene file sets them.
  Component& Declare(GameObject& object, const char* type, const char* fields) {
    // The caller casts the returned Component to the class named by `type`, so the name and the
    // cast have to match.
    const TypeInfo* info = TypeRegistry::Find(type);
    EXPECT_NE(info, nullptr) << type;
    Component* component = object.AddComponent(*info);
    EXPECT_NE(component, nullptr) << type;
    ReadContext context("scene.json");
    ReadFields(*component, Json::parse(fields), context);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // error list.
    EXPECT_TRUE(context.errors().empty()) << type << ": " << context.errors().front();
    return *component;
  }
};

TEST_F(FieldTableTest, ScenesDeclareCollidersAndBodiesByTheirFields) {
  GameObject& crate = world.CreateGameObject("Crate");
  Declare(crate, "BoxCollider", R"({"size": [2, 4, 2], "center": [0, 1, 0], "isTrigger": true})");
  auto& body = static_cast<Rigidbody&>(
      Declare(crate, "Rigidbody", R"({"mass": 3, "isKinematic": true, "useGravity": false})"));
  EXPECT_FLOAT_EQ(body.mass(), 3);
  EXPECT_TRUE(body.isKinematic());
  // The box reaches from y = -1 to 3 and is a trigger.
  EXPECT_EQ(physics.OverlapSphere(Vector3(0, 2.9f, 0), 0.05f).size(), 1u);
  // The same sphere finds nothing once triggers are ignored, which shows that isTrigger reached
  // the shape.
  EXPECT_TRUE(
      physics.OverlapSphere(Vector3(0, 2.9f, 0), 0.05f, kAllLayers, QueryTriggerInteraction::Ignore)
          .empty());

  GameObject& limb = world.CreateGameObject("Limb");
  auto& capsule = static_cast<CapsuleCollider&>(
      Declare(limb, "CapsuleCollider", R"({"radius": 0.2, "height": 1.5, "direction": "Z"})"));
  EXPECT_EQ(capsule.direction(), CapsuleDirection::Z);
  // Empty fields leave the body at its defaults. It is added before the joint that ties it.
  Declare(limb, "Rigidbody", "{}");
  // The anchor is at half the 1.5 height, the capsule's end along Z. With no connected body named,
  // the joint ties the limb to the world.
  auto& joint = static_cast<CharacterJoint&>(
      Declare(limb, "CharacterJoint",
              R"({"anchor": [0, 0, -0.75], "lowTwistLimit": {"limit": -30, "bounciness": 0.2}})"));
  EXPECT_FLOAT_EQ(joint.lowTwistLimit().limit, -30);
  EXPECT_FLOAT_EQ(joint.lowTwistLimit().bounciness, 0.2f);
  EXPECT_EQ(joint.anchor(), Vector3(0, 0, -0.75f));
  // One step runs before the joint is expected to be active.
  physics.Simulate(0.02f);
  EXPECT_TRUE(joint.isActive());
}

TEST_F(FieldTableTest, ABadFieldIsReportedAndLeavesTheOldValue) {
  GameObject& ball = world.CreateGameObject("Ball");
  const TypeInfo* info = TypeRegistry::Find("SphereCollider");
  ASSERT_NE(info, nullptr);
  auto* sphere = static_cast<SphereCollider*>(ball.AddComponent(*info));
  ReadContext context("scene.json");
  ReadFields(*sphere, Json::parse(R"({"radius": "big"})"), context);
  ASSERT_EQ(context.errors().size(), 1u);
  EXPECT_NE(context.errors().front().find("radius"), std::string::npos);
  // The text "big" is no number, so the radius keeps its default of 0.5.
  EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
}

}  // namespace
}  // namespace engine::test
