// The hazard templates of the game's content, made in a bare world: each one does its job with
// the units of the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "game/hazards/explodable.h"
#include "game/hazards/saw.h"
#include "game/hazards/smasher.h"
#include "game/units/scalable.h"
#include "game/units/swat_unit.h"
#include "game/units/unit.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/game/sound_recorder.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Loads templates from the game's content folder into a world that has ground, physics, tweens and
// animation but no level, then drives them frame by frame. Make and HeldUnit place the objects,
// StepSeconds runs the world and collects the sounds of each frame, and Heard searches what has
// been collected. The tests set a hazard against units, trigger it by contact or by a direct call,
// and then read the state, effects and sounds that follow.
class HazardTemplateTest : public ::testing::Test {
 protected:
  HazardTemplateTest() {
    // Must come before any layer is looked up by name: "Ground" below is resolved through these
    // settings.
    physics.LoadLayerSettings(std::filesystem::path(FG_CONTENT_DIR) / "settings/layers.json");
    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.set_layer(engine::LayerMask::NameToLayer("Ground"));
    // The box is 1 high, so a centre at -0.5 puts its top at y = 0, the height at which most units
    // are placed.
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().set_size({40, 1, 40});
  }
  // Layer settings are global and would otherwise carry over into the tests that run next.
  ~HazardTemplateTest() override { engine::LayerMask::SetSettings(engine::LayerSettings{}); }

  // Throws instead of using an assertion because it has to return a reference; GoogleTest reports
  // the exception as a failure of the test.
  engine::GameObject& Make(const std::string& path, const Vector3& place) {
    auto made = assets.Load<engine::Template>(path);
    if (!made) throw std::runtime_error(path + " does not load");
    engine::GameObject* object = engine::Instantiate(*made, place, engine::kIdentityRotation);
    if (object == nullptr) throw std::runtime_error(path + " makes nothing");
    return *object;
  }

  // A unit of the content held where it stands.
  Unit& HeldUnit(const std::string& path, const Vector3& place) {
    Unit* unit = Make(path, place).GetComponent<Unit>();
    if (unit == nullptr) throw std::runtime_error(path + " makes no unit");
    unit->Catch();
    return *unit;
  }

  // Sounds are listened for after every frame: a short one is gone soon after.
  void StepSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: the cast alone would lose one whenever the product
    // lands just under a whole number. For 0.1 seconds, 6 + 0.5 is cut to 6 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
      world.Step(1.0 / 60.0);
      Listen();
    }
  }

  // The order of these members matters: physics, tweens and animation are built on the world, so
  // it must be constructed first and destroyed last.
  engine::World world;
  engine::AssetDatabase assets{FG_CONTENT_DIR};
  engine::PhysicsWorld physics{world};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::LogCapture log;
  SoundRecorder sounds;

  // Whether `clip` was asked for since the test began.
  bool Heard(const std::string& clip) {
    // Collects once more before searching, so a sound made by a direct call since the last frame
    // is found as well.
    Listen();
    return std::find(heard_.begin(), heard_.end(), clip) != heard_.end();
  }

 private:
  void Listen() {
    for (std::string& made : sounds.NewSounds())
      heard_.push_back(std::move(made));
  }

  // Grows for the whole test and is never cleared, so a check that something was not heard has to
  // come before the action that makes the sound.
  std::vector<std::string> heard_;
};

// The walker is held 3 units in front, so it stays in place while the guard aims. The shot must
// fall between the first and the second second: the walker is alive after one and dead after two.
TEST_F(HazardTemplateTest, GuardShootsAWalkerInFrontOfItAndShrunkItIsDisarmed) {
  engine::GameObject& guardObject = Make("templates/hazards/guard.json", {0, 0, 0});
  SwatUnit& guard = *guardObject.GetComponent<SwatUnit>();
  Unit& walker = HeldUnit("templates/units/walker.json", {0, 0, 3});
  StepSeconds(1);
  EXPECT_FALSE(walker.IsDestroy()) << "still aiming";
  EXPECT_FALSE(Heard("shot"));
  StepSeconds(1);
  EXPECT_TRUE(walker.IsDestroy());
  EXPECT_EQ(walker.GetDeathCause(), DeathCause::Shot);
  EXPECT_TRUE(Heard("shot"));
  EXPECT_TRUE(Heard("walker_die"));

  // A negative change shrinks. It both stops the guard's logic and lets go of the weapon, whose
  // body is no longer kinematic and can drop.
  guardObject.GetComponent<Scalable>()->ChangeScale(-0.5f);
  EXPECT_FALSE(guard.logicEnable);
  ASSERT_NE(guard.weaponRb.get(), nullptr);
  EXPECT_FALSE(guard.weaponRb->isKinematic());
}

TEST_F(HazardTemplateTest, SawCutsAHunterUntilShrunk) {
  engine::GameObject& sawObject = Make("templates/hazards/saw.json", {0, 0.8f, 0});
  Unit& hunter = HeldUnit("templates/units/hunter.json", {0, 0, 0});
  StepSeconds(0.1);
  EXPECT_TRUE(hunter.IsDestroy());
  EXPECT_TRUE(Heard("saw"));
  EXPECT_TRUE(Heard("enemy_die"));

  sawObject.GetComponent<Scalable>()->ChangeScale(-1);
  EXPECT_FALSE(sawObject.GetComponent<Saw>()->logicEnabled);
  // A fresh hunter in the very spot where the first was cut shows that the shrinking, not the
  // place, makes the difference.
  Unit& next = HeldUnit("templates/units/hunter.json", {0, 0, 0});
  StepSeconds(0.1);
  EXPECT_FALSE(next.IsDestroy());
}

TEST_F(HazardTemplateTest, BarrelBlowsUpAHunterAndLeavesItsBlast) {
  Explodable& barrel =
      *Make("templates/hazards/barrel.json", {0, 0.6f, 0}).GetComponent<Explodable>();
  Unit& hunter = HeldUnit("templates/units/hunter.json", {2, 0, 0});
  StepSeconds(0.1);
  // The hunter, 2 units away, dies within this call; the step that follows gives the effect time
  // to appear and play.
  barrel.WhenDestroy(DieType::LaserOrExplosion);
  EXPECT_TRUE(hunter.IsDestroy());
  StepSeconds(0.1);
  // A copy carries the name of its source with "(Clone)" added, which is how the tests here tell
  // it from the original.
  const engine::GameObject* blast = world.Find("Blast(Clone)");
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_TRUE(Heard("blast"));
}

TEST_F(HazardTemplateTest, ABarrelStandingInTheLevelMakesNoSound) {
  Make("templates/hazards/barrel.json", {0, 0.6f, 0});
  StepSeconds(0.5);
  EXPECT_FALSE(Heard("blast")) << "its blast is heard only when it goes off";
}

TEST_F(HazardTemplateTest, AnArmedMineLetsAWalkerPassAndBlowsUpUnderAHunter) {
  // Watched through a Ref, as the mine is destroyed when it goes off.
  const engine::Ref<engine::GameObject> mine(&Make("templates/hazards/mine.json", {0, 0, 0}));
  // Not held, unlike the hunter below, so it is free to walk while it stands on the mine.
  Unit& walker = *Make("templates/units/walker.json", {0, 0.05f, 0}).GetComponent<Unit>();
  StepSeconds(0.2);
  EXPECT_FALSE(walker.IsDestroy());
  EXPECT_TRUE(mine) << "a walker does not set it off";

  // Held, the hunter does not go for the walker: only the blast can harm it.
  Unit& hunter = HeldUnit("templates/units/hunter.json", {0.3f, 0.05f, 0});
  StepSeconds(0.2);
  EXPECT_TRUE(hunter.IsDestroy());
  EXPECT_FALSE(walker.IsDestroy()) << "the blast spares player units";
  EXPECT_FALSE(mine);
  EXPECT_NE(world.Find("Mine Blast(Clone)"), nullptr);
  EXPECT_TRUE(Heard("blast"));
}

TEST_F(HazardTemplateTest, SmasherFallsWhenReleasedAndKillsAHunterBeside) {
  Smasher& smasher = *Make("templates/hazards/smasher.json", {0, 4, 0}).GetComponent<Smasher>();
  // Stands 2.5 to the side, so it is killed by the landing's blast rather than by being hit from
  // above.
  Unit& hunter = HeldUnit("templates/units/hunter.json", {2.5f, 0, 0});
  StepSeconds(1);
  EXPECT_FALSE(smasher.isSmashed) << "it hangs";
  smasher.TurnOnGravity();
  // Steps the world directly so as to stop on the very frame of the landing. Sounds are not
  // collected in this loop; Heard picks up the blast right after it. If the smasher never lands,
  // the count reaches 120 after 119 steps and the assertion below fails instead of the loop
  // running on.
  int frames = 0;
  while (!smasher.isSmashed && ++frames < 120)
    world.Step(1.0 / 60.0);
  ASSERT_LT(frames, 120) << "it never landed";
  EXPECT_TRUE(hunter.IsDestroy());
  EXPECT_TRUE(smasher.effect->isPlaying());
  EXPECT_TRUE(Heard("blast"));
}

// A unit template, the way it is killed, and the names of the effect copy and the sound clip
// expected of that death.
struct DeathCase {
  const char* name;
  const char* unit;
  DieType type;
  const char* effect;
  const char* clip;
};
// GoogleTest finds this by argument lookup and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const DeathCase& entry, std::ostream* out) {
  *out << entry.name;
}

class UnitTemplateDeath : public HazardTemplateTest,
                          public ::testing::WithParamInterface<DeathCase> {};

TEST_P(UnitTemplateDeath, PlaysOutWithItsEffectAndSoundThenTheUnitIsGone) {
  const DeathCase& death = GetParam();
  Unit& unit = HeldUnit(death.unit, {0, 0, 0});
  const engine::Ref<Unit> ref(&unit);
  StepSeconds(0.1);
  unit.WhenDestroy(death.type);
  // Checked with no frame in between: the effect and the sound belong to the call, not to a later
  // update.
  EXPECT_NE(world.Find(death.effect), nullptr);
  EXPECT_TRUE(Heard(death.clip));

  StepSeconds(0.5);
  // Fatal, because the next check uses the unit itself. It must still exist after 0.5 seconds, in
  // its Death state, and be gone after 1.1.
  ASSERT_TRUE(ref) << "gone before its death was seen";
  EXPECT_TRUE(
      unit.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Death"));
  StepSeconds(0.6);
  EXPECT_FALSE(ref) << "the dead lie about";
}

// The hunter appears twice, burnt and cut, and both deaths share one effect and one clip. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Units, UnitTemplateDeath,
    ::testing::Values(DeathCase{"CaughtWalker", "templates/units/walker.json", DieType::EnemyUnit,
                                "Walker Death(Clone)", "walker_die"},
                      DeathCase{"BurntHunter", "templates/units/hunter.json",
                                DieType::LaserOrExplosion, "Hunter Death(Clone)", "enemy_die"},
                      DeathCase{"CutHunter", "templates/units/hunter.json", DieType::Traps,
                                "Hunter Death(Clone)", "enemy_die"}),
    [](const ::testing::TestParamInfo<DeathCase>& entry) { return entry.param.name; });

}  // namespace
}  // namespace flockguard::test
