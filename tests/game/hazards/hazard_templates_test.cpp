// The hazard templates of the game's content, made in a bare world: each one does its job with
// the units of the content.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animation_system.h"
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

namespace flockguard::test {
namespace {

using engine::Vector3;

class HazardTemplateTest : public ::testing::Test {
 protected:
  HazardTemplateTest() {
    physics.LoadLayerSettings(std::filesystem::path(FG_CONTENT_DIR) / "settings/layers.json");
    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.set_layer(engine::LayerMask::NameToLayer("Ground"));
    ground.transform().set_position({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().set_size({40, 1, 40});
  }
  ~HazardTemplateTest() override { engine::LayerMask::SetSettings(engine::LayerSettings{}); }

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

  void StepSeconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
      world.Step(1.0 / 60.0);
  }

  engine::World world;
  engine::AssetDatabase assets{FG_CONTENT_DIR};
  engine::PhysicsWorld physics{world};
  engine::TweenManager tweens{world};
  engine::AnimationSystem animation{world};
  engine::LogCapture log;
};

TEST_F(HazardTemplateTest, GuardShootsAWalkerInFrontOfItAndShrunkItIsDisarmed) {
  engine::GameObject& guardObject = Make("templates/hazards/guard.json", {0, 0, 0});
  SwatUnit& guard = *guardObject.GetComponent<SwatUnit>();
  Unit& walker = HeldUnit("templates/units/walker.json", {0, 0, 3});
  StepSeconds(1);
  EXPECT_FALSE(walker.IsDestroy()) << "still aiming";
  StepSeconds(1);
  EXPECT_TRUE(walker.IsDestroy());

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

  sawObject.GetComponent<Scalable>()->ChangeScale(-1);
  EXPECT_FALSE(sawObject.GetComponent<Saw>()->logicEnabled);
  Unit& next = HeldUnit("templates/units/hunter.json", {0, 0, 0});
  StepSeconds(0.1);
  EXPECT_FALSE(next.IsDestroy());
}

TEST_F(HazardTemplateTest, BarrelBlowsUpAHunterAndLeavesItsBlast) {
  Explodable& barrel =
      *Make("templates/hazards/barrel.json", {0, 0.6f, 0}).GetComponent<Explodable>();
  Unit& hunter = HeldUnit("templates/units/hunter.json", {2, 0, 0});
  StepSeconds(0.1);
  barrel.WhenDestroy(DieType::LaserOrExplosion);
  EXPECT_TRUE(hunter.IsDestroy());
  StepSeconds(0.1);
  const engine::GameObject* blast = world.Find("Blast(Clone)");
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(HazardTemplateTest, AnArmedMineLetsAWalkerPassAndBlowsUpUnderAHunter) {
  const engine::Ref<engine::GameObject> mine(&Make("templates/hazards/mine.json", {0, 0, 0}));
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
}

TEST_F(HazardTemplateTest, SmasherFallsWhenReleasedAndKillsAHunterBeside) {
  Smasher& smasher = *Make("templates/hazards/smasher.json", {0, 4, 0}).GetComponent<Smasher>();
  Unit& hunter = HeldUnit("templates/units/hunter.json", {2.5f, 0, 0});
  StepSeconds(1);
  EXPECT_FALSE(smasher.isSmashed) << "it hangs";
  smasher.TurnOnGravity();
  int frames = 0;
  while (!smasher.isSmashed && ++frames < 120)
    world.Step(1.0 / 60.0);
  ASSERT_LT(frames, 120) << "it never landed";
  EXPECT_TRUE(hunter.IsDestroy());
  EXPECT_TRUE(smasher.effect->isPlaying());
}

}  // namespace
}  // namespace flockguard::test
