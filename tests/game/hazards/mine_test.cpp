// Mines on the path: armed ones blow up under hostile units only; the blast kills hostile units,
// spares player units and throws loose bodies.
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/hazards/mine.h"
#include "game/units/path_controller.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Puts one mine on a straight path along z and lets units walk onto it, instead of calling the
// blast directly. The walk test runs each case until the mine is gone or the walker is past it,
// then compares everything around the mine with the expected outcome. The other tests follow the
// effect copy through its lifetime and check the colour that shows whether a mine may be placed.
constexpr Vector3 kMinePlace{0, 0.25f, 3};
// Must match the object name in the template written by the fixture, with the suffix that copies
// are given.
constexpr const char* kBlastCopy = "Blast(Clone)";

class MineTest : public LevelTest {
 protected:
  MineTest() {
    path->offsetPath = 0;
    MakePath({{0, 0, 0}, {0, 0, 10}});
    // Written before the Load below, which reads it by this path. A single bare object is enough,
    // since the tests look only for its name and place.
    Write("templates/blast.json",
          R"({"template": "blast", "objects": [{"id": "b", "name": "Blast"}]})");
    engine::GameObject& object = Box("Mine", kMinePlace, {1, 0.5f, 1});
    look = &object.AddComponent<engine::MeshRenderer>();
    // Kept by the fixture as well, so a test can compare the shared material with the one the mine
    // ends up using.
    look->set_sharedMaterial(minesLook);
    mine = &object.AddComponent<Mine>();
    mine->render = look;
    mine->explosionEffect = assets.Load<engine::Template>("templates/blast.json");
    mine->explosionLayer.value = MaskOf("Player") | MaskOf("Enemy") | MaskOf("Default");
    // Sets what is near and what is far in the walk test: 1.5 to either side and 2.5 further along
    // the path are in range, 6 to the side is not.
    mine->explosionRadius = 3;
  }

  // A unit held still (kinematic) where it stands.
  Unit& HeldUnit(bool player, const Vector3& place) {
    Unit& unit = MakeUnit(player, place);
    unit.Catch();
    return unit;
  }

  // A crate that nothing but a blast can move: kinematic and weightless, it shows that it was hit
  // by turning dynamic.
  engine::Rigidbody& HeldCrate(const char* name, const Vector3& place) {
    engine::GameObject& crate = Box(name, place, {0.5f, 0.5f, 0.5f}, true);
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.set_isKinematic(true);
    body.set_useGravity(false);
    return body;
  }

  std::shared_ptr<engine::Material> minesLook = std::make_shared<engine::Material>();
  engine::MeshRenderer* look = nullptr;
  Mine* mine = nullptr;
};

// Whether the mine is armed, whose unit walks over it, and whether it should go off.
struct WalkCase {
  std::string name;
  bool armed;
  bool playerWalks;
  bool explodes;
};

class MineWalkTest : public MineTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(MineWalkTest, OnlyAnArmedMineUnderAHostileUnitGoesOff) {
  const WalkCase& walk = GetParam();
  mine->activate = walk.armed;
  const engine::Ref<Mine> placed(mine);
  const engine::Ref<Unit> walker(&MakeUnit(walk.playerWalks, {0, 0, 0}));
  // Behind the mine, so a hostile walker hunting it runs straight over the mine.
  Unit& playerNearby = HeldUnit(true, {0, 0, 5.5f});
  Unit& hostileNearby = HeldUnit(false, {1.5f, 0, kMinePlace.z});
  engine::Rigidbody& crate = HeldCrate("Crate", {-1.5f, 0.5f, kMinePlace.z});
  engine::Rigidbody& farCrate = HeldCrate("Far Crate", {-6, 0.5f, kMinePlace.z});

  int frames = 0;
  // The mine is checked first: once it has gone off, the walker is not asked for its position any
  // more. Without a blast the loop ends when the walker reaches z = 3 + 1 = 4, beyond the mine's
  // box, which ends at 3.5.
  while (placed && walker->transform().position().z < kMinePlace.z + 1 && ++frames < 240)
    Step();
  ASSERT_LT(frames, 240) << "the walker neither crossed the mine nor set it off";
  // Few enough frames that a killed walker still exists and can be asked below.
  Step(3);  // the thrown crate gets a physics step

  EXPECT_EQ(!placed, walk.explodes);
  EXPECT_EQ(walker->IsDestroy(), walk.explodes) << "a player walker is never hurt";
  EXPECT_EQ(hostileNearby.IsDestroy(), walk.explodes);
  EXPECT_EQ(world.Find(kBlastCopy) != nullptr, walk.explodes);
  // Still kinematic without a blast, dynamic after one, so the expected value is the opposite of
  // explodes.
  EXPECT_EQ(crate.isKinematic(), !walk.explodes);
  EXPECT_TRUE(farCrate.isKinematic()) << "out of range";
  // What follows describes the effects of a blast and has no meaning in the cases without one.
  if (!walk.explodes) return;

  EXPECT_FALSE(playerNearby.IsDestroy()) << "explosions spare player units";
  EXPECT_TRUE(playerNearby.GetComponent<engine::Rigidbody>()->isKinematic())
      << "a unit is hit as a destroyable, not thrown";
  EXPECT_EQ(hostileNearby.render->sharedMaterial(), hostileNearby.burntMaterial);
  // The crate stands at x = -1.5 from the mine, so away from it means a negative speed along x.
  EXPECT_LT(crate.velocity().x, 0) << "thrown away from the mine";
}

INSTANTIATE_TEST_SUITE_P(Walkers, MineWalkTest,
                         ::testing::Values(WalkCase{"ArmedUnderHostile", true, false, true},
                                           WalkCase{"ArmedUnderPlayer", true, true, false},
                                           WalkCase{"UnarmedUnderHostile", false, false, false}),
                         CaseName{});

TEST_F(MineTest, BlastLeavesItsEffectForTwoSeconds) {
  mine->activate = true;
  const engine::Ref<Mine> placed(mine);
  MakeUnit(false, {0, 0, 0});
  int frames = 0;
  // Stops on the frame in which the copy appears, so the times below are counted from the blast
  // itself.
  while (world.Find(kBlastCopy) == nullptr && ++frames < 240)
    Step();
  ASSERT_LT(frames, 240) << "the mine never went off";
  const engine::GameObject* copy = world.Find(kBlastCopy);
  EXPECT_EQ(copy->transform().position(), kMinePlace);
  EXPECT_EQ(copy->transform().rotation(), engine::kIdentityRotation);

  Step();
  EXPECT_FALSE(placed) << "the mine is gone with its blast";
  // One frame and 1.9 seconds are still short of 2; the 0.15 that follow pass it.
  StepSeconds(1.9);
  EXPECT_NE(world.Find(kBlastCopy), nullptr);
  StepSeconds(0.15);
  EXPECT_EQ(world.Find(kBlastCopy), nullptr);
}

TEST_F(MineTest, PlacementColourPaintsOnlyThisMine) {
  mine->SetActivateVisual(false);
  EXPECT_EQ(look->sharedMaterial()->color, engine::colors::red);
  mine->SetActivateVisual(true);
  EXPECT_EQ(look->sharedMaterial()->color, engine::colors::white);
  // Left red for both checks that follow: the shared material must still be white although this
  // mine is painted, and a later call that wrongly painted would turn the red to white.
  mine->SetActivateVisual(false);
  EXPECT_EQ(minesLook->color, engine::colors::white) << "the shared asset keeps its colour";
  EXPECT_NE(look->sharedMaterial(), minesLook);

  // With its renderer taken away, the mine must accept the call and change nothing.
  mine->render.reset();
  mine->SetActivateVisual(true);
  EXPECT_EQ(look->sharedMaterial()->color, engine::colors::red) << "no renderer, no colour";
}

}  // namespace
}  // namespace flockguard::test
