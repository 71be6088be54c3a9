// Physical triggers in a physics world: who reaches them through the layers, and what their
// conditions let through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "action_probe.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/type_builder.h"
#include "game/triggers/collider_tag_condition.h"
#include "game/triggers/collider_trigger_enter_trigger.h"
#include "game/triggers/collider_trigger_exit_trigger.h"
#include "game/triggers/collision_enter_trigger.h"
#include "game/triggers/not_first_time_condition.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using Order = std::vector<std::string>;
using Conditions = std::vector<std::unique_ptr<PhysicalCondition>>;

// Met always; counts how often it was asked.
class CountingCondition : public PhysicalCondition {
  FG_REFLECTED(CountingCondition, PhysicalCondition)

 public:
  // Static because the enter and the exit trigger each own a separate instance. The number is the
  // sum over both, and the fixture sets it back to zero before each test.
  static inline int asked = 0;
  bool IsMet(engine::Collider&) override {
    ++asked;
    return true;
  }
};

// The type has no fields to describe, but it still needs its definition next to the declaration
// macro.
FG_DEFINE_TYPE(CountingCondition) {}

std::unique_ptr<PhysicalCondition> Tag(const std::string& tag) {
  auto condition = std::make_unique<ColliderTagCondition>();
  condition->targetTag = tag;
  return condition;
}

constexpr int kWalkers = 8;
constexpr int kGhosts = 9;
constexpr int kZones = 10;

class PhysicalTriggerTest : public ToolkitTest {
 protected:
  PhysicalTriggerTest() {
    engine::LayerSettings layers;
    layers.names[kWalkers] = "Walkers";
    layers.names[kGhosts] = "Ghosts";
    layers.names[kZones] = "Zones";
    // Ghosts and zones pass through each other, so a ghost crossing a zone should fire nothing
    // even when there are no conditions.
    layers.SetCollide(kGhosts, kZones, false);
    engine::LayerMask::SetSettings(layers);
    // The physics world is a member, so it was already built when this body began, before the
    // layers above were set. It has to be told to read the new table.
    physics.RefreshLayerFilter();
    CountingCondition::asked = 0;
  }
  // Layer settings are shared by the whole process. Without this, the names and the switched-off
  // pair would carry over into later tests.
  ~PhysicalTriggerTest() override { engine::LayerMask::SetSettings(engine::LayerSettings()); }

  // Each probe sits on an object of its own but writes to the one shared list, so the order of
  // events across triggers can be compared. The expected lists use the names given here.
  ActionProbe& Probe(const std::string& name) {
    auto& probe = world.CreateGameObject(name).AddComponent<ActionProbe>();
    probe.order = &order;
    return probe;
  }

  // A 2 m zone at the origin that notes who comes in and who goes out, under `conditions`.
  engine::GameObject& Zone(const std::function<Conditions()>& conditions) {
    engine::GameObject& zone = world.CreateGameObject("Zone");
    zone.set_layer(kZones);
    zone.AddComponent<engine::BoxCollider>().set_size({2, 2, 2});
    auto& enter = zone.AddComponent<ColliderTriggerEnterTrigger>();
    enter.action = &Probe("enter");
    enter.conditions = conditions();
    auto& exit = zone.AddComponent<ColliderTriggerExitTrigger>();
    exit.action = &Probe("exit");
    exit.conditions = conditions();
    return zone;
  }

  // A kinematic box crossing the zone along x, from -3 to 3, 0.1 a frame.
  void Cross(int layer, const std::string& tag) {
    engine::GameObject& mover = world.CreateGameObject("Mover");
    mover.set_layer(layer);
    mover.set_tag(tag);
    mover.transform().set_position({-3, 0, 0});
    mover.AddComponent<engine::BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
    auto& body = mover.AddComponent<engine::Rigidbody>();
    // A kinematic body goes where MovePosition sends it and does not fall, which keeps the path on
    // the x axis.
    body.set_isKinematic(true);
    for (int frame = 1; frame <= 60; ++frame) {
      // Each target is followed by one step, so the box travels through the zone in moves of 0.1
      // instead of jumping over it.
      body.MovePosition({-3 + 0.1f * static_cast<float>(frame), 0, 0});
      Step();
    }
    // A few more frames at rest, so that an event reported late would still be in the list when it
    // is compared.
    Step(5);
  }

  // Built on the world of the base class, so it is created after that world and destroyed before
  // it.
  engine::PhysicsWorld physics{world};
  Order order;
};

struct CrossingCase {
  const char* what;
  int layer;
  const char* tag;
  std::function<Conditions()> conditions;
  Order heard;
  // Expected total over both triggers. Rows without a counting condition keep the default of zero.
  int countingAsked = 0;
};

class CrossingTest : public PhysicalTriggerTest,
                     public ::testing::WithParamInterface<CrossingCase> {};

// The zone has to stand before the mover sets out. The order of the list matters as well as its
// content: "enter" must come before "exit".
TEST_P(CrossingTest, FiresOnEnterAndExitWhenTheConditionsHold) {
  const CrossingCase& c = GetParam();
  engine::GameObject& zone = Zone(c.conditions);
  EXPECT_TRUE(zone.GetComponent<engine::BoxCollider>()->isTrigger())
      << "its own collider becomes a trigger volume";
  Cross(c.layer, c.tag);
  EXPECT_EQ(order, c.heard);
  EXPECT_EQ(CountingCondition::asked, c.countingAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, CrossingTest,
    ::testing::Values(CrossingCase{"NoConditions", kWalkers, "Untagged",
                                   [] { return Conditions(); }, Order{"enter", "exit"}},
                      CrossingCase{"ALayerTheZoneDoesNotMeet", kGhosts, "Untagged",
                                   [] { return Conditions(); }, Order{}},
                      CrossingCase{"TheTagItAsksFor", kWalkers, "Player",
                                   [] {
                                     // Built with push_back because a braced list would have to
                                     // copy its elements, and a unique_ptr cannot be copied.
                                     Conditions conditions;
                                     conditions.push_back(Tag("Player"));
                                     return conditions;
                                   },
                                   Order{"enter", "exit"}},
                      CrossingCase{"ATagItDoesNotAskFor", kWalkers, "Enemy",
                                   [] {
                                     Conditions conditions;
                                     conditions.push_back(Tag("Player"));
                                     return conditions;
                                   },
                                   Order{}},
                      CrossingCase{"AFailedFirstConditionEndsTheAsking", kWalkers, "Enemy",
                                   [] {
                                     // The mover is tagged "Enemy", so the tag condition says no
                                     // first and the counter behind it stays at 0. With the two
                                     // conditions swapped it would be asked.
                                     Conditions conditions;
                                     conditions.push_back(Tag("Player"));
                                     conditions.push_back(std::make_unique<CountingCondition>());
                                     return conditions;
                                   },
                                   Order{}, 0},
                      CrossingCase{"EveryConditionIsAskedWhenTheyHold", kWalkers, "Player",
                                   [] {
                                     // Both conditions hold, so the counter is reached once on the
                                     // way in and once on the way out, which makes 2.
                                     Conditions conditions;
                                     conditions.push_back(Tag("Player"));
                                     conditions.push_back(std::make_unique<CountingCondition>());
                                     return conditions;
                                   },
                                   Order{"enter", "exit"}, 2},
                      CrossingCase{"NotFirstTimePassesOnItsInnerVerdict", kWalkers, "Enemy",
                                   [] {
                                     Conditions conditions;
                                     // The wrapper holds the tag condition and the mover has
                                     // another tag. The inner no has to come through as a no on
                                     // both triggers, so nothing is heard.
                                     auto wrapper = std::make_unique<NotFirstTimeCondition>();
                                     wrapper->condition = Tag("Player");
                                     conditions.push_back(std::move(wrapper));
                                     return conditions;
                                   },
                                   Order{}}),
    [](const ::testing::TestParamInfo<CrossingCase>& crossing) { return crossing.param.what; });

TEST_F(PhysicalTriggerTest, ASwitchedOffZoneHearsNoOne) {
  engine::GameObject& zone = Zone([] { return Conditions(); });
  // Only the enter trigger is switched off, but it shares its collider with the exit trigger. With
  // that collider disabled the exit trigger hears nothing either, although it was not touched
  // itself.
  zone.GetComponent<ColliderTriggerEnterTrigger>()->Disable();
  EXPECT_FALSE(zone.GetComponent<engine::BoxCollider>()->enabled());
  Cross(kWalkers, "Untagged");
  EXPECT_EQ(order, Order{});
}

TEST_F(PhysicalTriggerTest, ACollisionTriggerFiresOnlyWhileEnabled) {
  engine::GameObject& ground = world.CreateGameObject("Ground");
  // A box 1 high centred at -0.5 has its top at y = 0, so the balls start one unit above the
  // surface.
  ground.transform().set_position({0, -0.5f, 0});
  ground.AddComponent<engine::BoxCollider>().set_size({20, 1, 20});
  auto& landing = ground.AddComponent<CollisionEnterTrigger>();
  landing.action = &Probe("landed");
  // Each call makes a new ball and gives it 90 frames, which is 1.5 seconds at 60 frames a second.
  // Under ordinary gravity even a fall of a full metre takes less than half a second.
  auto drop = [&](float x) {
    engine::GameObject& ball = world.CreateGameObject("Ball");
    ball.transform().set_position({x, 1, 0});
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>();
    Step(90);
  };
  drop(0);
  EXPECT_EQ(order, Order{"landed"});
  landing.Disable();
  // Dropped 3 to the side, still over the ground, so that it does not land on the first ball. The
  // list keeps its single entry from before.
  drop(3);
  EXPECT_EQ(order, Order{"landed"});
}

}  // namespace
}  // namespace flockguard::test
