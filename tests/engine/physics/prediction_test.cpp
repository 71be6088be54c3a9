// Predictions: steps run ahead by hand and taken back. Nothing in the level hears of their
// contacts, every body comes back as it was, and play after a prediction is play without one
// (to the solver's warm start).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "physics_fixture.h"

namespace engine::test {
namespace {

// A ball above a trigger volume over the ground, a kinematic block asked to move, a ball
// pushed sideways by a force not yet applied, and a box resting on the ground.
class PredictionScene : public PhysicsTest {
 public:
  void TestBody() override {}
  using PhysicsTest::Ball;
  using PhysicsTest::events;
  using PhysicsTest::log;
  using PhysicsTest::physics;
  using PhysicsTest::world;

  PredictionScene() {
    Ground();
    Box("Zone", Vector3(0, 1, 0), Vector3(2, 0.5f, 2), Motion::Static, true)
        .AddComponent<ContactLog>();
    Ball("Ball", Vector3(0, 3, 0), 0.25f).AddComponent<ContactLog>();
    Box("Block", Vector3(5, 0.5f, 0), Vector3(1, 1, 1), Motion::Kinematic);
    Ball("Pushed", Vector3(-5, 0.25f, 0), 0.25f);
    Box("Crate", Vector3(0, 0.5f, 5), Vector3(1, 1, 1), Motion::Dynamic).AddComponent<ContactLog>();
  }

  Rigidbody& Body(const char* name) { return *world.Find(name)->GetComponent<Rigidbody>(); }

  struct State {
    Vector3 position, velocity, angularVelocity;
    Quaternion rotation;
    friend bool operator==(const State&, const State&) = default;
  };
  std::vector<State> States() {
    std::vector<State> states;
    for (const char* name : {"Ball", "Block", "Pushed", "Crate"}) {
      Rigidbody& body = Body(name);
      states.push_back({body.transform().position(), body.velocity(), body.angularVelocity(),
                        body.transform().rotation()});
    }
    return states;
  }

  // A move and a force asked for the next step, as play asks them between steps.
  void AskForTheNextStep() {
    Body("Block").MovePosition(Vector3(5, 0.5f, 1));
    Body("Pushed").AddForce(Vector3(50, 0, 0));
  }
  void Predict(int steps) {
    physics.BeginPrediction();
    for (int i = 0; i < steps; ++i)
      physics.Simulate(0.02f);
    physics.EndPrediction();
  }
  void Play(int steps) {
    for (int i = 0; i < steps; ++i)
      physics.Simulate(0.02f);
  }
};

TEST(Prediction, DeliversNoContactAndPutsEveryBodyBack) {
  PredictionScene scene;
  scene.Play(5);
  scene.events.clear();
  scene.AskForTheNextStep();
  const std::vector<PredictionScene::State> before = scene.States();

  // Long enough for the ball to cross the zone and land, and the crate to settle.
  scene.Predict(100);
  EXPECT_TRUE(scene.events.empty()) << "first: " << scene.events.front();
  EXPECT_TRUE(scene.States() == before);

  // The move and the force asked before the prediction still come with the next step.
  scene.Play(1);
  EXPECT_EQ(scene.Body("Block").transform().position(), Vector3(5, 0.5f, 1));
  EXPECT_GT(scene.Body("Pushed").velocity().x, 0.5f) << "no force, no speed";
}

TEST(Prediction, PlayAfterAPredictionIsPlayWithout) {
  const auto play = [](bool predict) {
    PredictionScene scene;
    scene.Play(20);
    scene.AskForTheNextStep();
    if (predict) scene.Predict(60);
    scene.Play(100);
    return std::make_pair(scene.States(), scene.events);
  };
  const auto without = play(false);
  const auto with = play(true);
  // Bullet's contact caches (the solver's warm start) are not rewound, so bodies in contact may
  // differ in the last digits; what happens, and when, is the same.
  for (std::size_t i = 0; i < with.first.size(); ++i) {
    EXPECT_NEAR(Distance(with.first[i].position, without.first[i].position), 0, 1e-5f) << i;
    EXPECT_NEAR(Distance(with.first[i].velocity, without.first[i].velocity), 0, 1e-5f) << i;
  }
  EXPECT_EQ(with.second, without.second) << "the same contacts, in the same order";
  EXPECT_EQ(CountOf(without.second, "Ball.OnTriggerEnter(Zone)"), 1) << "the scene does cross";
}

TEST(Prediction, BodiesMadeDuringOneAreLeftToTheirMaker) {
  PredictionScene scene;
  scene.physics.BeginPrediction();
  GameObject& thrown = scene.Ball("Thrown", Vector3(0, 5, -5), 0.25f);
  scene.physics.Simulate(0.02f);
  scene.physics.Simulate(0.02f);
  scene.physics.EndPrediction();
  EXPECT_LT(thrown.transform().position().y, 5.f) << "it fell and stays where it fell";
  scene.world.DestroyImmediate(&thrown);
  scene.Play(1);
}

TEST(Prediction, NestedOrUnmatchedCallsAreRefused) {
  PredictionScene scene;
  scene.physics.EndPrediction();
  EXPECT_TRUE(scene.log.Contains(LogLevel::Error, "EndPrediction: no prediction is running"));
  scene.physics.BeginPrediction();
  scene.physics.BeginPrediction();
  EXPECT_TRUE(scene.log.Contains(LogLevel::Error, "a prediction is running already"));
  scene.physics.EndPrediction();
  EXPECT_FALSE(scene.physics.predicting());
}

}  // namespace
}  // namespace engine::test
