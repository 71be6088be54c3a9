// The move hand: it grabs hostile units around the one pressed (never player units), takes
// movable objects, carries both over the level at the height they were taken and lets them go.
#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/abilities/move_hand_ability.h"
#include "game/abilities/touch_movable_object.h"
#include "game/hazards/explodable.h"
#include "game/units/changing_visual_object.h"
#include "game/units/unit.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

bool Held(const Unit& unit) {
  return unit.IsHeld();
}

// Compares axis by axis, so a failure shows which coordinate is off. The checks are not fatal, and
// `what` names the object in the message.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class MoveHandTest : public AbilityKindsTest {
 protected:
  // The pointer mode is the default; the finger tests pass another move type through this
  // constructor and share the rest of the setup.
  explicit MoveHandTest(AbilityMoveType moveType = AbilityMoveType::MousePoint)
      : hand(MakeAbility<MoveHandAbility>(moveType)) {
    hand.abilityLayers.value = MaskOf("Player") | MaskOf("Enemy") | MaskOf("Default");
    hand.defaultLayers.value = MaskOf("Ground");
    // Player units are in the mask too, so sparing them depends on the hand's own check and not on
    // the layers.
    hand.catchLayers.value = MaskOf("Player") | MaskOf("Enemy");
    // The hand gets the same material object that the fixture keeps, so tests can recognise the
    // carried look by comparing pointers.
    hand.moveMaterial = carriedLook;
  }

  // A crate the hand can take, with a look that changes while carried and an explosive charge.
  struct Movable {
    // These all point into one game object and stay valid only as long as it exists.
    engine::Rigidbody* body;
    TouchMovableObject* movable;
    engine::MeshRenderer* look;
    ChangingVisualObject* visual;
    Explodable* explodable;
  };
  Movable MovableCrate(const Vector3& centre, bool isKinematicAfter) {
    engine::Rigidbody& body = Crate("Crate", centre, true);
    engine::GameObject& object = body.gameObject();
    auto& movable = object.AddComponent<TouchMovableObject>();
    movable.isKinematicAfter = isKinematicAfter;
    auto& look = object.AddComponent<engine::MeshRenderer>();
    auto& visual = object.AddComponent<ChangingVisualObject>();
    // The visual has to be given the renderer whose material it changes; the tests watch that same
    // renderer through `look`.
    visual.render = &look;
    return {&body, &movable, &look, &visual, &object.AddComponent<Explodable>()};
  }

  std::shared_ptr<engine::Material> carriedLook = std::make_shared<engine::Material>();
  MoveHandAbility& hand;
};

TEST_F(MoveHandTest, GrabsAtMostThreeHostileUnitsAroundThePressAndNoPlayerUnit) {
  // Made first, the player units come first in the overlap: they must not use up the places.
  std::vector<Unit*> players{&MakeUnit(true, {-1, 0, 0}), &MakeUnit(true, {1, 0, 0})};
  // One hostile unit is under the press, two are 1 away and two about 1.41 away. With the two
  // player units that makes seven candidates for three places.
  std::vector<Unit*> hostiles{&MakeUnit(false, {0, 0, 0}), &MakeUnit(false, {0, 0, 1}),
                              &MakeUnit(false, {0, 0, -1}), &MakeUnit(false, {1, 0, 1}),
                              &MakeUnit(false, {-1, 0, -1})};
  Step();

  PressAt(hostiles[0]->transform().position());

  // A reference to the hand's own list, which is empty after the release.
  const auto& caught = hand.CatchedUnits();
  ASSERT_EQ(caught.size(), 3u);
  const engine::GameObject* carrier = hand.CatchParent();
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->name(), "Move Hand Catch");
  for (const engine::Ref<Unit>& unit : caught) {
    ASSERT_TRUE(unit);
    EXPECT_FALSE(unit->IsPlayerUnit());
    EXPECT_TRUE(Held(*unit));
    EXPECT_EQ(unit->transform().parent(), &carrier->transform());
  }
  // Counted over the units themselves, so a unit held but missing from the hand's list would show
  // up here.
  EXPECT_EQ(std::count_if(hostiles.begin(), hostiles.end(), [](Unit* u) { return Held(*u); }), 3);
  for (Unit* player : players) {
    EXPECT_FALSE(Held(*player));
    EXPECT_EQ(player->transform().parent(), nullptr);
  }

  // Carried over the ground at the height they were taken, bodies included.
  std::vector<Vector3> before;
  for (const engine::Ref<Unit>& unit : caught)
    before.push_back(unit->transform().position());
  const Vector3 from = carrier->transform().position();
  const Vector3 target{3, 0, 4};
  DragTo(target);
  Step(3);
  // Height is left at 0 because the drag follows the ground while the load keeps its own height.
  // Every caught unit must move by this one shift, which keeps their places relative to each
  // other. From a carrier at x 0, z 0 it would be (3, 0, 4).
  const Vector3 shift{target.x - from.x, 0, target.z - from.z};
  ExpectNear(carrier->transform().position(), {target.x, from.y, target.z}, "carrier");
  for (std::size_t i = 0; i < caught.size(); ++i) {
    ExpectNear(caught[i]->transform().position(), before[i] + shift, "carried unit");
    // The body is checked apart from the transform, since physics works with the body's position
    // and the two can differ.
    ExpectNear(caught[i]->GetComponent<engine::Rigidbody>()->position(), before[i] + shift,
               "carried body");
  }

  // A real copy, taken before the release empties the hand's list, so that the dropped units can
  // still be examined. The order matches `before`.
  const std::vector<engine::Ref<Unit>> released = caught;
  Release();
  EXPECT_TRUE(hand.CatchedUnits().empty());
  for (std::size_t i = 0; i < released.size(); ++i) {
    EXPECT_FALSE(Held(*released[i])) << "let go, the unit walks (or falls) again";
    EXPECT_EQ(released[i]->transform().parent(), nullptr);
    ExpectNear(released[i]->transform().position(), before[i] + shift, "dropped where carried");
  }
}

TEST_F(MoveHandTest, TheHandsModelCoversWhatItHoldsAndGoesBackWhenItLetsGo) {
  engine::Transform& model = hand.abilityObject->transform();
  model.set_localPosition({0.9f, -1.4f, 3});  // in a lower corner of the view, as shipped
  Unit& hunter = MakeUnit(false, {2, 0, 1});
  Step();
  // Rest is kept in local coordinates, relative to the model's parent, and the distance to the
  // camera in world ones; each is compared with its like further down.
  const Vector3 rest = model.localPosition();
  const float reach = engine::Distance(model.position(), camera->transform().position());

  PressAt(hunter.transform().position());
  DragTo({-3, 0, 4});
  // A second of frames gives the model time to reach the held units before it is measured.
  StepSeconds(1);
  ASSERT_EQ(hand.CatchedUnits().size(), 1u);
  const Vector3 held = hand.CatchParent()->transform().position();
  const engine::Vector2 seen = ScreenOf(model.position());
  const engine::Vector2 heldSeen = ScreenOf(held);
  // The two checks need each other: a model lowered to the ground beside the units would pass the
  // first, yet look smaller from being farther from the camera.
  EXPECT_LT(engine::Distance(seen, heldSeen), 80) << "on the screen the hand is at the grab";
  EXPECT_NEAR(engine::Distance(model.position(), camera->transform().position()), reach, 1e-3f)
      << "and as near the camera as at rest, so it keeps its size";

  Release();
  StepSeconds(1);
  ExpectNear(model.localPosition(), rest, "back at rest");
}

TEST_F(MoveHandTest, PressOnAPlayerUnitGrabsNothing) {
  Unit& pressed = MakeUnit(true, {0, 0, 0});
  // Only 1 away from the press, a distance at which hostile units do get caught, so the neighbour
  // is spared for being a player unit.
  Unit& neighbour = MakeUnit(true, {1, 0, 0});
  Step();

  PressAt(pressed.transform().position());
  DragTo({3, 0, 4});

  EXPECT_TRUE(hand.CatchedUnits().empty());
  EXPECT_EQ(hand.MovableObject(), nullptr);
  for (const Unit* unit : {&pressed, &neighbour}) {
    EXPECT_FALSE(Held(*unit));
    EXPECT_EQ(unit->transform().parent(), nullptr);
    // A carry would have taken the units by about 3 on x, to 3 and 4. The bound of 1.5 lies above
    // both starts, 0 and 1, and leaves room for small movements of their own.
    EXPECT_LT(unit->transform().position().x, 1.5f) << "it was not carried";
  }
}

struct DropCase {
  const char* name;
  bool isKinematicAfter;
  // Height of the crate's centre at the end: 0.25 when it lies on the ground, 2.25 when it stays
  // in the air where it was let go.
  float restingY;
};
void PrintTo(const DropCase& entry, std::ostream* out) {
  *out << entry.name;
}

class MoveHandDrop : public MoveHandTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(MoveHandDrop, CarriesTheObjectAtItsHeightAndDropsItByItsSetting) {
  const DropCase& drop = GetParam();
  // Centred at height 1 and 2 high, the pillar ends at height 2. The crate's centre rests 0.25
  // above that, at 2.25.
  Box("Pillar", {0, 1, 0}, {1, 2, 1}, true);
  const Movable crate = MovableCrate({0, 2.25f, 0}, drop.isKinematicAfter);
  int takes = 0;
  int drops = 0;
  crate.movable->onTake.AddListener([&takes](const engine::Argument&) { ++takes; });
  crate.movable->onDrop.AddListener([&drops](const engine::Argument&) { ++drops; });
  // The crate settles first. The body is expected to follow the setting even before it has been
  // taken once.
  StepSeconds(0.5);
  EXPECT_EQ(crate.body->isKinematic(), drop.isKinematicAfter);
  // The crate's own material and its settled height are noted before the press, because the press
  // swaps the material and the carry must keep that height.
  const std::shared_ptr<engine::Material> ownLook = crate.look->sharedMaterial();
  const float takenAt = crate.body->position().y;
  ASSERT_NEAR(takenAt, 2.25f, 0.02f) << "it rests on the pillar";

  PressAt(crate.body->position());
  EXPECT_EQ(hand.MovableObject(), crate.movable);
  // Held, the body is kinematic in both cases, so physics does not pull it down; the setting
  // counts again only after the drop.
  EXPECT_TRUE(crate.body->isKinematic());
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(crate.look->sharedMaterial(), carriedLook);
  EXPECT_TRUE(crate.explodable->CanExplodeByUnit()) << "thrown onto hostile units, it blows up";

  // The target is well off the pillar, which reaches just 0.5 from the origin, so a dynamic crate
  // falls to the ground and not back onto the pillar.
  DragTo({3, 0, 2});
  Step(3);
  ExpectNear(crate.body->position(), {3, takenAt, 2}, "carried over the ground");

  Release();
  // A fall of 2 units takes about 0.64 s under ordinary gravity; the rest of the time lets the
  // crate come to rest.
  StepSeconds(1.5);
  EXPECT_EQ(hand.MovableObject(), nullptr);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(crate.body->isKinematic(), drop.isKinematicAfter);
  EXPECT_EQ(crate.look->sharedMaterial(), ownLook);
  // Letting go must not disarm the crate, or it could not blow up on landing.
  EXPECT_TRUE(crate.explodable->CanExplodeByUnit());
  EXPECT_NEAR(crate.body->position().x, 3, 0.05f);
  EXPECT_NEAR(crate.body->position().z, 2, 0.05f);
  EXPECT_NEAR(crate.body->position().y, drop.restingY, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Drops, MoveHandDrop,
                         ::testing::Values(DropCase{"FallsWhenDynamicAfter", false, 0.25f},
                                           DropCase{"StaysWhenKinematicAfter", true, 2.25f}),
                         CaseName{});

// A press that misses a far hunter by a little still grabs it: the hunter nearest the press on
// the screen, within the hand's touch radius (40 px at the 1080 x 1920 reference).
struct NearPressCase {
  const char* name;
  float pixelsBesideTheEdge;  // from the hunter's outline on the screen, to its right
  bool grabs;
};
void PrintTo(const NearPressCase& entry, std::ostream* out) {
  *out << entry.name;
}

class MoveHandFarView : public MoveHandTest {
 protected:
  // Seen from this high, a hunter is about 20 px across, as far ones are on a phone.
  static constexpr float kFarHeight = 50;

  MoveHandFarView() {
    camera->transform().set_position({0, kFarHeight, 0});
    hand.catchUnitsRadius = 0.5f;  // the grab takes only the hunter found
  }

  // The screen point `pixels` to the right of the outline of a unit of radius 0.3 at `centre`.
  engine::Vector2 BesideTheEdge(const Vector3& centre, float pixels) const {
    // The unit's radius is projected to the screen to find its outline, and the wanted pixels are
    // added from there. At about 20 px across, half the width is 10, so 30 gives a point 40 px
    // from the middle, and -10 falls about on the middle.
    const engine::Vector2 middle = ScreenOf(centre);
    const float halfWidth = ScreenOf(centre + Vector3(0.3f, 0, 0)).x - middle.x;
    return middle + engine::Vector2(halfWidth + pixels, 0);
  }

  // Posts the event in screen pixels, unlike PressAt, which takes a point in the world. The event
  // waits in the input until the step handles it.
  void PressOnScreen(engine::Vector2 at) {
    input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, at));
    Step();
  }
};

class MoveHandNearPress : public MoveHandFarView,
                          public ::testing::WithParamInterface<NearPressCase> {};

TEST_P(MoveHandNearPress, GrabsTheHunterOnlyWithinTheTouchRadius) {
  const NearPressCase& press = GetParam();
  Unit& hunter = MakeUnit(false, {0, 0, 0});
  Step();

  // The outline is measured at height 0.3 and not at the unit's origin on the ground, as a point's
  // height shifts where it appears on the screen.
  PressOnScreen(BesideTheEdge({0, 0.3f, 0}, press.pixelsBesideTheEdge));

  EXPECT_EQ(Held(hunter), press.grabs);
  // Fatal, so that the list is not indexed below when it is empty.
  ASSERT_EQ(hand.CatchedUnits().size(), press.grabs ? 1u : 0u);
  if (press.grabs) {
    EXPECT_EQ(hand.CatchedUnits()[0].get(), &hunter);
  }
}

// 30 and 45 px lie on either side of the 40 px radius, so a change of the radius past either one
// fails a case.
INSTANTIATE_TEST_SUITE_P(Presses, MoveHandNearPress,
                         ::testing::Values(NearPressCase{"OnTheHunter", -10, true},
                                           NearPressCase{"ThirtyPixelsBeside", 30, true},
                                           NearPressCase{"JustOutsideTheRadius", 45, false},
                                           NearPressCase{"OnEmptyGroundFarAway", 400, false}),
                         CaseName{});

// The farther hunter is made first, so taking the first one found within reach would fail; the
// hand has to compare distances.
TEST_F(MoveHandFarView, OfTwoHuntersInReachTheNearerOnTheScreenIsGrabbed) {
  Unit& left = MakeUnit(false, {0, 0, 0});
  Unit& right = MakeUnit(false, {2, 0, 0});
  Step();
  // At about 20 px for 0.6 units, the 2 units between the hunters come to roughly 66 px, so a
  // press between them can be within 40 px of both outlines.
  const float gap = ScreenOf({2, 0.3f, 0}).x - ScreenOf({0, 0.3f, 0}).x;
  ASSERT_LT(gap, 90) << "both are within reach of a press between them";

  // 28 px beside the left hunter's outline and about 18 px beside the right one's.
  PressOnScreen(BesideTheEdge({0, 0.3f, 0}, 28));

  EXPECT_FALSE(Held(left));
  EXPECT_TRUE(Held(right));
}

class MoveHandFinger : public MoveHandTest {
 protected:
  MoveHandFinger() : MoveHandTest(AbilityMoveType::DeltaRotate) {}
};

TEST_F(MoveHandFinger, TakesWhatTheHandPointsAtWhileTheFingerMovesAndDropsItOnLift) {
  // The hand hangs under the camera, looking straight down at the crate.
  const Movable crate = MovableCrate({0, 0.25f, 0}, false);
  Step();
  // The finger lands in the middle of the 1080 x 1920 screen; nothing is taken until it moves.
  FingerDown({540, 960});
  EXPECT_EQ(hand.MovableObject(), nullptr) << "a finger resting does nothing";

  // One pixel of movement is enough to take the crate.
  FingerMove({1, 0});
  EXPECT_EQ(hand.MovableObject(), crate.movable);
  EXPECT_TRUE(crate.body->isKinematic());
  EXPECT_EQ(crate.look->sharedMaterial(), carriedLook);

  FingerUp();
  Step();
  EXPECT_EQ(hand.MovableObject(), nullptr);
  // The crate was made with isKinematicAfter false, so the drop hands it back to physics.
  EXPECT_FALSE(crate.body->isKinematic());
  EXPECT_FALSE(crate.explodable->CanExplodeByUnit()) << "only the pointer's drop arms it";
}

}  // namespace
}  // namespace flockguard::test
