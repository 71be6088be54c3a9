// The frame skips the callbacks a behaviour's type does not implement: what it implements, itself
// or through a base class, still comes every frame.
#include "engine/core/behaviour.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using BehaviourCallbacks = WorldTest;

// Implements Update and nothing else, so the other callbacks can be checked as left out.
class Walks : public Behaviour {
  FG_REFLECTED(Walks, Behaviour)

 public:
  int updates = 0;
  void Update() override { ++updates; }
};
// The body is empty because the counter is read by the tests directly and not from a file.
FG_DEFINE_TYPE(Walks) {}

// Inherits Update and adds LateUpdate.
class WalksLate : public Walks {
  FG_REFLECTED(WalksLate, Walks)

 public:
  int lateUpdates = 0;
  void LateUpdate() override { ++lateUpdates; }
};
FG_DEFINE_TYPE(WalksLate) {}

TEST_F(BehaviourCallbacks, WhatATypeImplementsComesEveryFrameAndTheRestIsLeftOut) {
  auto& walks = world.CreateGameObject("Walks").AddComponent<Walks>();
  auto& late = world.CreateGameObject("Late").AddComponent<WalksLate>();
  Step(3);
  EXPECT_EQ(walks.updates, 3);
  // WalksLate has no Update of its own. A check that looked only at the most derived class would
  // leave this at 0.
  EXPECT_EQ(late.updates, 3);
  EXPECT_EQ(late.lateUpdates, 3);
  struct Case {
    const Behaviour& behaviour;
    BehaviourCallback callback;
    bool implements;
  };
  // FixedUpdate is implemented by neither class and must be reported false for both, while the
  // inherited Update counts as implemented for WalksLate.
  const Case cases[] = {
      {walks, BehaviourCallback::Update, true},       {walks, BehaviourCallback::LateUpdate, false},
      {walks, BehaviourCallback::FixedUpdate, false}, {late, BehaviourCallback::Update, true},
      {late, BehaviourCallback::LateUpdate, true},    {late, BehaviourCallback::FixedUpdate, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.behaviour.Implements(c.callback), c.implements)
        << c.behaviour.name() << " " << static_cast<int>(c.callback);
}

// Skipping must depend on the type and not be lost or made permanent when a behaviour leaves the
// frame and comes back.
TEST_F(BehaviourCallbacks, ABehaviourDisabledAndEnabledAgainStillGetsItsUpdate) {
  auto& walks = world.CreateGameObject("Walks").AddComponent<Walks>();
  Step(2);
  walks.set_enabled(false);
  Step(2);
  walks.set_enabled(true);
  Step(2);
  // Two frames before and two after; the two disabled ones add nothing.
  EXPECT_EQ(walks.updates, 4);
}

}  // namespace
}  // namespace engine::test
