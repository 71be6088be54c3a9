// Marks on a bar, particles drawn to a target and the emotion cloud.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/json.h"
#include "engine/render/particle_system.h"
#include "game/decorations/cloud_handler.h"
#include "game/decorations/filling_bar_zones.h"
#include "game/decorations/target_particles.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/world_fixture.h"

namespace flockguard::test::bar_and_effects_test {
namespace {

using engine::LogLevel;
using engine::Vector3;

// One bar with the marks expected on it. `step` is the share of the length between neighbouring
// marks, 1 / (count + 1), and mark i, counted from 1, lies at i x step x length.
struct MarksCase {
  const char* name;
  float length;
  int count;
  std::vector<float> fromLeft;  // each mark's distance from the left board
  float step;
};

class BarMarks : public engine::test::WorldTest, public ::testing::WithParamInterface<MarksCase> {
 protected:
  // Must stay above `assets`, which is built from this folder's path.
  engine::ScratchDir folder;
  engine::AssetDatabase assets{folder.path()};
};

TEST_P(BarMarks, SplitTheBarEvenly) {
  const MarksCase& c = GetParam();
  engine::GameObject& bar = world.CreateGameObject("Bar");
  engine::GameObject& left = world.CreateGameObject("Left", &bar.transform());
  engine::GameObject& right = world.CreateGameObject("Right", &bar.transform());
  // The left board is away from the parent's origin in both axes, so marks placed from the origin
  // instead of from the board would miss the expected x and y.
  left.transform().set_localPosition({-20, 4, 0});
  right.transform().set_localPosition({-20 + c.length, 4, 0});
  auto& zones = bar.AddComponent<FillingBarZones>();
  zones.LeftBoard = &left.transform();
  zones.RightBoard = &right.transform();
  zones.lineTemplate = std::make_shared<engine::Template>(
      "Mark", engine::Json::parse(R"({"template": "Mark", "objects": [{"name": "Mark"}]})"));

  // Leaves five marks for the next call to replace. If they stayed, "ThreeOn300" would count 2 + 5
  // + 3 = 10 children instead of 5.
  zones.SetLines(5);  // marks of an earlier call go
  EXPECT_FLOAT_EQ(zones.SetLines(c.count), c.step);
  Step();
  ASSERT_EQ(zones.inGame.size(), c.fromLeft.size());
  EXPECT_EQ(bar.transform().childCount(), 2 + c.fromLeft.size());
  for (std::size_t i = 0; i < c.fromLeft.size(); ++i) {
    const Vector3 at = zones.inGame[i]->transform().localPosition();
    EXPECT_NEAR(at.x, -20 + c.fromLeft[i], 1e-4f) << "mark " << i;
    EXPECT_EQ(at.y, 4.f);
  }
}

// Three marks on 300 give 1/4, so 75, 150 and 225. None gives 1/1. For -3 the same formula gives 1
// / -2 = -0.5, which is returned although no mark is made.
INSTANTIATE_TEST_SUITE_P(Cases, BarMarks,
                         ::testing::Values(MarksCase{"ThreeOn300", 300, 3, {75, 150, 225}, 0.25f},
                                           MarksCase{"OneInTheMiddle", 300, 1, {150}, 0.5f},
                                           MarksCase{"NoneLeavesTheBarBare", 300, 0, {}, 1},
                                           MarksCase{"NegativeMakesNoneToo", 300, -3, {}, -0.5f}),
                         [](const auto& entry) { return std::string(entry.param.name); });

class EffectsTest : public engine::test::WorldTest {
 protected:
  // The object is inactive while the fields are set, so the effect first becomes active with its
  // final values. With no steady rate and a single burst, the particles share one age, which lets
  // the tests reason about all of them at one moment.
  engine::ParticleSystem& Effect(const char* name, float lifetime) {
    engine::GameObject& object = world.CreateGameObject(name);
    object.SetActive(false);
    auto& effect = object.AddComponent<engine::ParticleSystem>();
    effect.startLifetime = lifetime;
    effect.startSpeed = 2;
    effect.rateOverTime = 0;
    effect.bursts = {{0, 10}};
    object.SetActive(true);
    return effect;
  }
};

TEST_F(EffectsTest, ParticlesReachTheTargetAtTheEndOfTheirLife) {
  engine::ParticleSystem& coins = Effect("Coins", 1);
  engine::GameObject& counter = world.CreateGameObject("Counter");
  counter.transform().set_position({5, 8, 0});
  coins.gameObject().SetActive(false);  // set up before Awake, as content does
  auto& drawn = coins.gameObject().AddComponent<TargetParticles>();
  drawn._effect = &coins;
  drawn.SetTarget(&counter.transform());
  coins.gameObject().SetActive(true);
  Step(6);  // past the 0.1 s of free flight
  // The nearest particle's distance, the strictest measure for the check below: every particle
  // must end within a tenth of it.
  float before = 1e9f;
  for (const engine::Particle& p : coins.GetParticles())
    before = std::min(before, engine::Distance(p.position, {5, 8, 0}));
  // 6 + 48 = 54 frames are 0.9 s of the 1 s lifetime, late enough to be close to the target and
  // early enough for the particles to exist.
  Step(48);
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(coins.GetParticles().empty()) << "still alive, near the end of their life";
  for (const engine::Particle& p : coins.GetParticles())
    EXPECT_LT(engine::Distance(p.position, {5, 8, 0}), before * 0.1f);
}

TEST_F(EffectsTest, ADelayAtOrPastTheLifetimeLeavesParticlesFreeWithAMessage) {
  engine::ParticleSystem& coins = Effect("Coins", 0.5f);
  engine::GameObject& counter = world.CreateGameObject("Counter");
  counter.transform().set_position({5, 8, 0});
  coins.gameObject().SetActive(false);
  auto& drawn = coins.gameObject().AddComponent<TargetParticles>();
  drawn._effect = &coins;
  // Equal to the lifetime, the first value that is too long: the time left for drawing would be
  // 0.5 - 0.5 = 0, and a division by it would give the positions that IsFinite rejects.
  drawn._delay = 0.5f;
  drawn.SetTarget(&counter.transform());
  coins.gameObject().SetActive(true);
  Step(10);
  for (const engine::Particle& p : coins.GetParticles()) {
    EXPECT_TRUE(engine::IsFinite(p.position));
    // At speed 2, ten frames carry a particle 2 x 10/60 = 0.33 units, far below 2, while the
    // counter is at height 8.
    EXPECT_LT(p.position.y, 2.f) << "not drawn up to the counter";
  }
  // One message for the whole run, not one in each of the ten frames.
  EXPECT_EQ(log.Count(LogLevel::Warning, "_delay 0.5 is not shorter than a particle's lifetime"),
            1);
}

TEST_F(EffectsTest, TheCloudShowsItsEmotionOrSaysItHasNone) {
  engine::GameObject& cloud = world.CreateGameObject("Cloud");
  auto& handler = cloud.AddComponent<CloudHandler>();
  handler.mainParticle = &Effect("Puff", 1);
  engine::ParticleSystem& happy = Effect("Happy", 1);
  // Stopped and inactive beforehand, so the two checks after Initialize can only pass if the
  // handler both activates and plays it.
  happy.Stop(true);
  happy.gameObject().SetActive(false);
  handler.emotions = {{&happy, EmoType::Happy}};

  handler.Initialize(EmoType::Happy);
  EXPECT_TRUE(happy.gameObject().activeSelf());
  EXPECT_TRUE(happy.isPlaying());

  engine::GameObject& other = world.CreateGameObject("Other Cloud");
  // This handler has neither a main particle nor emotions, and Initialize must cope with that and
  // still start the cloud's lifetime.
  other.AddComponent<CloudHandler>().Initialize(EmoType::Scared);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "CloudHandler on 'Other Cloud': no emotion Scared"));

  // Lifetime in frames at 60 a second, with two more for the cast's rounding down and for the
  // removal to take effect.
  Step(static_cast<int>(CloudHandler::kLifetime * 60) + 2);
  EXPECT_EQ(world.Find("Cloud"), nullptr);
  EXPECT_EQ(world.Find("Other Cloud"), nullptr) << "a cloud without its emotion still goes";
}

}  // namespace
}  // namespace flockguard::test::bar_and_effects_test
