// The laser gun: what the pointer rests on is hit every frame (hostile units die, player units
// survive), the blade reaches the target, the beam grows to what it meets, and all of it hides
// on release. The gun model's animation follows the pointer.
#include <memory>
#include <ostream>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/abilities/laser_beam.h"
#include "game/abilities/laser_gun_ability.h"
#include "game/abilities/laser_gun_script.h"
#include "game/units/destroyable.h"
#include "game/units/unit.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {

// Counts what hits it.
class LaserProbe final : public engine::Behaviour, public IDestroyable {
  FG_REFLECTED(LaserProbe, engine::Behaviour)

 public:
  // The probe never counts as destroyed and ignores being marked so, which lets it go on taking
  // hits for as long as the laser stays on it.
  bool IsDestroy() const override { return false; }
  void set_IsDestroy(bool) override {}
  void WhenDestroy(DieType type) override { hits.push_back(type); }

  // One entry is kept for each hit, so the size gives the number of hits and the values give their
  // kind.
  std::vector<DieType> hits;
};

FG_DEFINE_TYPE(LaserProbe) {}

namespace {

using engine::Vector3;

constexpr float kNear = 0.3f;  // the camera's near plane, where pointer rays start

// The fixture builds a gun whose hand carries the blade and the beam, and the beam carries its
// line and sparks. Tests move the pointer or the finger and read the results from the blade's
// scale, the ends of the line and the probe's hits.
class LaserGunTest : public AbilityKindsTest {
 protected:
  explicit LaserGunTest(AbilityMoveType moveType = AbilityMoveType::MousePoint)
      : gun(MakeAbility<LaserGunAbility>(moveType)) {
    gun.defaultLayers.value =
        MaskOf("Ground") | MaskOf("Default") | MaskOf("Player") | MaskOf("Enemy");
    gun.rotateSpeed = 0;  // the finger switches the beam on without turning the gun
    engine::Transform& hand = gun.abilityObject->transform();
    blade = &world.CreateGameObject("Blade", &hand);
    gun.slicer = blade;

    engine::World::Batch batch(world);
    engine::GameObject& beamObject = world.CreateGameObject("Beam", &hand);
    // The beam starts inactive, so a test that finds it active knows that the gun switched it on.
    beamObject.SetActive(false);
    beam = &beamObject.AddComponent<LaserBeam>();
    beam->firePoint = &hand;
    // The beam shares the gun's layers, so anything the pointer can rest on also stops the beam.
    beam->hitLayers = gun.defaultLayers;
    line = &beamObject.AddComponent<engine::LineRenderer>();
    beam->line = line;
    engine::GameObject& sparkObject = world.CreateGameObject("Spark", &beamObject.transform());
    spark = &sparkObject.AddComponent<engine::ParticleSystem>();
    spark->playOnAwake = false;
    beam->spark = spark;
    gun.laserEffect = beam;
    // Pressed, the gun shows its effect: the beam. A finger switches the beam on itself.
    if (moveType == AbilityMoveType::MousePoint) gun.abilityEffect = &beamObject;
  }

  LaserProbe& Target(const Vector3& centre) {
    // The box has sides of 1, so a centre at y = 0.5 puts its top at y = 1, the height that the
    // expected lengths below subtract.
    return Box("Target", centre, {1, 1, 1}, true).AddComponent<LaserProbe>();
  }

  LaserGunAbility& gun;
  engine::GameObject* blade = nullptr;
  LaserBeam* beam = nullptr;
  engine::LineRenderer* line = nullptr;
  engine::ParticleSystem* spark = nullptr;
};

TEST_F(LaserGunTest, HitsWhatThePointerRestsOnEveryFrameAndStretchesTheBladeToIt) {
  LaserProbe& target = Target({0, 0.5f, 0});
  Step();
  EXPECT_EQ(blade->transform().localScale(), engine::vec3::zero) << "no blade before a shot";

  PressAt({0, 1, 0});
  EXPECT_FALSE(blade->activeSelf());
  EXPECT_TRUE(target.hits.empty()) << "the press itself fires nothing";
  constexpr int kFrames = 7;
  Step(kFrames);
  // Comparing with a list of exactly seven entries rules out a skipped frame as well as two hits
  // in one frame, and checks the kind of each hit.
  EXPECT_EQ(target.hits, std::vector<DieType>(kFrames, DieType::LaserOrExplosion));
  EXPECT_TRUE(blade->activeSelf());
  // Straight down from the near plane to the top of the box, and 3 beyond.
  const Vector3 stretched = blade->transform().localScale();
  EXPECT_FLOAT_EQ(stretched.x, 1);
  EXPECT_FLOAT_EQ(stretched.y, 1);
  // The sum comes to kCameraHeight + 1.7. Only z stretches; x and y stay at 1, so the blade grows
  // longer but not thicker.
  EXPECT_NEAR(stretched.z, kCameraHeight - kNear - 1 + 3, 1e-3f);

  Release();
  EXPECT_FALSE(blade->activeSelf());
  EXPECT_EQ(blade->transform().localScale(), engine::vec3::zero);
  EXPECT_FALSE(beam->gameObject().activeSelf());
  Step(3);
  EXPECT_EQ(target.hits.size(), static_cast<std::size_t>(kFrames)) << "released, it stops";
}

// The target stands 3 to the side on both axes, so the pointer meets the ground at y = 0. Nothing
// is subtracted for a box, and the blade is one unit longer than in the test above: kCameraHeight
// + 2.7.
TEST_F(LaserGunTest, OffTargetTheBladeReachesTheGround) {
  Target({3, 0.5f, 3});
  Step();
  PressAt({0, 0, 0});
  Step();
  EXPECT_NEAR(blade->transform().localScale().z, kCameraHeight - kNear + 3, 1e-3f);
}

struct UnitCase {
  const char* name;
  bool player;
  bool dies;
};
// GoogleTest finds this by the type of its argument and prints the case's name in messages in
// place of its raw bytes.
void PrintTo(const UnitCase& entry, std::ostream* out) {
  *out << entry.name;
}

class LaserOnUnit : public LaserGunTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(LaserOnUnit, KillsHostileUnitsAndSparesPlayerUnits) {
  const UnitCase& unitCase = GetParam();
  Unit& unit = MakeUnit(unitCase.player, {0, 0, 0});
  int deaths = 0;
  // Deaths are counted through the event because the pointer stays on the unit after it has died:
  // up to 20 more frames of laser must not raise onDie again.
  unit.onDie.AddListener([&deaths](const engine::Argument&) { ++deaths; });
  Step();

  PressAt(unit.transform().position());
  // The unit may walk a little: keep the pointer on it.
  for (int frame = 0; frame < 20; ++frame)
    DragTo(unit.transform().position());

  EXPECT_EQ(unit.IsDestroy(), unitCase.dies);
  EXPECT_EQ(deaths, unitCase.dies ? 1 : 0) << "a dead unit dies once";
  EXPECT_EQ(unit.enabled(), !unitCase.dies);
}

TEST_P(LaserOnUnit, AHoldThirtyPixelsBesideTheUnitActsAsOneOnIt) {
  const UnitCase& unitCase = GetParam();
  // Unlike the default layers set in the fixture, these leave out Player and Ground.
  gun.abilityLayers.value = MaskOf("Enemy") | MaskOf("Default");
  Unit& unit = MakeUnit(unitCase.player, {0, 0, 0});
  Step();

  // The held finger slips off a small walking target; the beam stays on it.
  const auto beside = [&] {
    const Vector3 centre = unit.transform().position() + Vector3(0, 0.3f, 0);
    // The radius is 0.3 world units measured in pixels on the screen at the unit's present
    // position. Adding 30 puts the pointer that far outside it: if the radius covers 20 pixels,
    // the pointer is 50 from the centre.
    const float radius = ScreenOf(centre + Vector3(0.3f, 0, 0)).x - ScreenOf(centre).x;
    return ScreenOf(centre) + engine::Vector2(radius + 30, 0);
  };
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, beside()));
  Step();
  for (int frame = 0; frame < 20; ++frame) {
    // The point is worked out anew for each frame, so the pointer keeps the same gap while the
    // unit walks.
    input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseMove, beside()));
    Step();
  }

  EXPECT_EQ(unit.IsDestroy(), unitCase.dies);
}

INSTANTIATE_TEST_SUITE_P(Units, LaserOnUnit,
                         ::testing::Values(UnitCase{"HostileDies", false, true},
                                           UnitCase{"PlayerSurvives", true, false}),
                         CaseName{});

class LaserFinger : public LaserGunTest {
 protected:
  // In this mode the base fixture leaves abilityEffect unset, so the beam can be shown only
  // through laserEffect.
  LaserFinger() : LaserGunTest(AbilityMoveType::DeltaRotate) {}

  float BeamLength() const {
    // Before the line has its two points there is no length to measure. -1 keeps that apart from
    // 0, which is a real length for a beam that has just started.
    if (line->positionCount() != 2) return -1;
    return engine::Distance(line->GetPosition(0), line->GetPosition(1));
  }
};

TEST_F(LaserFinger, TheBeamGrowsToWhatItMeetsWithSparksThereAndHidesOnLift) {
  Target({0, 0.5f, 0});
  Step();
  // The beam starts at the hand and ends on the surface it meets, so neither the near plane nor
  // the extra 3 of the blade enters here.
  const float reach = kCameraHeight - 1;  // from the hand down to the top of the box

  FingerDown({540, 960});
  // The argument is a movement, not a place. Each nudge of one pixel keeps the finger moving, and
  // with a rotate speed of 0 the beam goes on pointing at the box.
  FingerMove({1, 0});
  ASSERT_TRUE(beam->gameObject().activeSelf()) << "a moving finger switches the beam on";
  EXPECT_FLOAT_EQ(BeamLength(), 0) << "it starts at the gun";
  EXPECT_NEAR(line->GetPosition(0).y, kCameraHeight, 1e-3f);

  FingerMove({1, 0});
  EXPECT_LT(beam->Grown(), 1);
  EXPECT_GT(BeamLength(), 0);
  // Grown is the share of the way covered so far: at 0.5 the line would end halfway between the
  // hand and the box.
  EXPECT_NEAR(BeamLength(), reach * beam->Grown(), 1e-3f);
  EXPECT_FALSE(spark->isPlaying()) << "no sparks before the beam lands";
  for (int frame = 0; frame < 10; ++frame)
    FingerMove({1, 0});
  EXPECT_FLOAT_EQ(beam->Grown(), 1);
  EXPECT_NEAR(BeamLength(), reach, 1e-3f);
  EXPECT_TRUE(spark->isPlaying());
  EXPECT_NEAR(spark->transform().position().y, 1, 1e-3f);

  FingerUp();
  // The finger still counts as present in the frame of its lift, so a further frame is stepped
  // before the beam is expected to be hidden.
  Step();
  EXPECT_FALSE(beam->gameObject().activeSelf());

  FingerDown({540, 960});
  FingerMove({1, 0});
  FingerMove({1, 0});
  // The first move shows the beam at length 0 and the second lets it grow by one frame. Had the
  // growth been kept from the first use, the length would already be the full reach.
  EXPECT_LT(BeamLength(), reach / 2) << "switched on again, it grows from the gun anew";
}

using LaserGunModel = AbilityKindsTest;

TEST_F(LaserGunModel, FiresWhileThePointerIsDownAndIdlesOnceItIsUp) {
  // Each transition waits for its own trigger, so reaching Firing shows that isFiring was set, and
  // returning to Idle shows that isIdle was.
  Write("anim/gun.json", R"({"$type": "AnimatorController",
    "parameters": [{"name": "isFiring", "type": "Trigger"}, {"name": "isIdle", "type": "Trigger"}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [{"name": "Idle"}, {"name": "Firing"}],
      "transitions": [
        {"from": "Idle", "to": "Firing", "conditions": [{"parameter": "isFiring"}]},
        {"from": "Firing", "to": "Idle", "conditions": [{"parameter": "isIdle"}]}]}]})");
  engine::Animator* animator = nullptr;
  {
    // The batch ends with this block, after the controller and the script's animator have been
    // assigned and before the first frame is stepped.
    engine::World::Batch batch(world);
    engine::GameObject& model = world.CreateGameObject("Gun model");
    animator = &model.AddComponent<engine::Animator>();
    animator->controller = assets.Load<engine::AnimatorController>("anim/gun.json");
    model.AddComponent<LaserGunScript>().anim = animator;
  }
  ASSERT_NE(animator->controller, nullptr);
  // The lambda asks the animator again at each call, so every check sees the state after the
  // latest step and not an old copy.
  auto state = [animator] { return animator->GetCurrentAnimatorStateInfo(0); };
  Step();
  EXPECT_TRUE(state().IsName("Idle"));

  PressAt({0, 0, 0});
  Step();
  EXPECT_TRUE(state().IsName("Firing"));
  Step(5);
  EXPECT_TRUE(state().IsName("Firing")) << "held, it keeps firing";

  Release();
  Step();
  EXPECT_TRUE(state().IsName("Idle"));
}

}  // namespace
}  // namespace flockguard::test
