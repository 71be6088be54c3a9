// The mine hand: with a full charge it drags a field of mines over the level and lays it on
// release; over a movable object the field shows red and is destroyed instead.
#include <memory>
#include <ostream>
#include <vector>

#include "engine/assets/template.h"
#include "engine/math/color.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/abilities/mines_field.h"
#include "game/abilities/mines_hand_ability.h"
#include "game/hazards/mine.h"
#include "game/units/unit.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// The root's trigger box reaches 1 to each side of the field's position and from height 0 to 1.
// The two mines sit at x -0.5 and 0.5, inside it. Each "$ref" must match the id of a component
// further down, or the field's mines and their renderers would not be wired up.
constexpr const char* kFieldTemplate = R"({"template": "field", "objects": [
  {"id": "root", "name": "Field", "components": [
    {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 1, 2], "center": [0, 0.5, 0]}},
    {"type": "MinesField", "fields": {"mines": [{"$ref": "a.mine"}, {"$ref": "b.mine"}]}}]},
  {"id": "a", "name": "Mine A", "parent": "root", "transform": {"position": [-0.5, 0, 0]},
   "components": [{"type": "MeshRenderer", "id": "a.look"},
                  {"type": "Mine", "id": "a.mine", "fields": {"render": {"$ref": "a.look"}}}]},
  {"id": "b", "name": "Mine B", "parent": "root", "transform": {"position": [0.5, 0, 0]},
   "components": [{"type": "MeshRenderer", "id": "b.look"},
                  {"type": "Mine", "id": "b.mine", "fields": {"render": {"$ref": "b.look"}}}]}]})";

// The two places are 6 apart on x and on z, so a field at kStart (x -5 to -3) cannot touch what a
// test puts at kSpot (x 1 to 3).
constexpr Vector3 kStart{-4, 0, -4};
constexpr Vector3 kSpot{2, 0, 2};

class MinesHandTest : public AbilityKindsTest {
 protected:
  MinesHandTest() : hand(MakeAbility<MinesHandAbility>()) {
    // The file has to be written before the load below, which reads the template from this path.
    Write("templates/field.json", kFieldTemplate);
    hand.minesFieldTemplate = assets.Load<engine::Template>("templates/field.json");
    hand.defaultLayers.value = MaskOf("Ground");
  }

  // Reads through the hand's current field, so it may be called only between press and release; a
  // test that needs the mines later must collect them first.
  std::vector<Mine*> Mines() const {
    std::vector<Mine*> found;
    for (const engine::Ref<Mine>& mine : hand.SpawnedField()->mines)
      found.push_back(mine.get());
    return found;
  }
  static bool Red(const Mine& mine) {
    return mine.render->sharedMaterial()->color == engine::colors::red;
  }

  MinesHandAbility& hand;
};

TEST_F(MinesHandTest, PressedWithoutAFullChargeItLaysNothingAndKeepsCharging) {
  Step();
  // Half a charge is set after the first step, so the press finds the hand short of what laying
  // takes.
  hand.SetCurrentCharge(kCharge / 2);

  PressAt(kStart);
  EXPECT_EQ(hand.SpawnedField(), nullptr);
  Step(10);
  const float early = hand.CurrentCharge();
  EXPECT_GT(early, kCharge / 2) << "held without a field, the hand rests";
  Step(20);
  EXPECT_GT(hand.CurrentCharge(), early);
  Release();
  // Looking through the objects instead of asking the hand also finds a field that the hand has
  // already let go of.
  EXPECT_TRUE(engine::FindObjectsOfType<MinesField>(true).empty());
}

TEST_F(MinesHandTest, TheFieldFollowsThePointerOnlyOverShownSurfaces) {
  Step();
  PressAt(kStart);
  ASSERT_NE(hand.SpawnedField(), nullptr);
  engine::Transform& field = hand.SpawnedField()->transform();
  EXPECT_NEAR(engine::Distance(field.position(), kStart), 0, 1e-3f);

  auto* look = ground->GetComponent<engine::MeshRenderer>();
  // Only the renderer is switched off. The same drag is then made twice, so whether the surface is
  // shown is the one thing that decides if the field moves.
  look->set_enabled(false);
  DragTo(kSpot);
  EXPECT_NEAR(engine::Distance(field.position(), kStart), 0, 1e-3f);

  look->set_enabled(true);
  DragTo(kSpot);
  EXPECT_NEAR(engine::Distance(field.position(), kSpot), 0, 1e-3f);
}

enum class Under { Nothing, HostileUnit, StaticObject, MovableObject };

// `placed` serves twice: as the expected CanPlace() while the field is over the spot, and as
// whether the field still exists after the release.
struct PlaceCase {
  const char* name;
  Under under;
  bool placed;
};
// GoogleTest finds this overload by the argument's namespace and prints the name instead of the
// raw bytes of the struct.
void PrintTo(const PlaceCase& entry, std::ostream* out) {
  *out << entry.name;
}

class MinesPlacing : public MinesHandTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MinesPlacing, ArmsTheFieldUnlessItOverlapsAMovableObject) {
  const PlaceCase& place = GetParam();
  // Height 0.25 puts the obstacle's centre within the field's trigger, which spans heights 0 to 1.
  const Vector3 obstacle = kSpot + Vector3(0, 0.25f, 0);
  switch (place.under) {
    case Under::Nothing:
      break;
    case Under::HostileUnit:
      MakeUnit(false, kSpot);
      break;
    case Under::StaticObject:
      // The same call as for the movable case; the static flag alone makes the expected result
      // differ.
      Crate("Rock", obstacle, false).gameObject().set_isStatic(true);
      break;
    case Under::MovableObject:
      Crate("Crate", obstacle, false);
      break;
  }
  Step();

  PressAt(kStart);
  ASSERT_NE(hand.SpawnedField(), nullptr);
  // A copy of the reference, since the hand's own is empty after the release. It turns false once
  // the field is destroyed, which is how the end of the test tells the two results apart.
  const engine::Ref<MinesField> field = hand.SpawnedField();
  Step();
  ASSERT_EQ(Mines().size(), 2u);
  for (const Mine* mine : Mines()) {
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->activate) << "mines being dragged do not go off";
    EXPECT_FALSE(Red(*mine));
  }

  DragTo(kSpot);
  Step(3);
  EXPECT_EQ(field->CanPlace(), place.placed);
  // Collected before the release, while the hand still has its field. When the field is destroyed
  // these pointers dangle, so the early return below must stay ahead of their next use.
  const std::vector<Mine*> mines = Mines();
  for (const Mine* mine : mines)
    EXPECT_EQ(Red(*mine), !place.placed);

  Release();
  EXPECT_EQ(hand.SpawnedField(), nullptr);
  Step();
  ASSERT_EQ(static_cast<bool>(field), place.placed);
  if (!place.placed) return;
  for (const Mine* mine : mines) {
    EXPECT_TRUE(mine->activate) << "laid, the mines are armed";
    EXPECT_FALSE(Red(*mine));
  }
  EXPECT_NEAR(engine::Distance(field->transform().position(), kSpot), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MinesPlacing,
    ::testing::Values(PlaceCase{"OnBareGround", Under::Nothing, true},
                      PlaceCase{"OverAHostileUnit", Under::HostileUnit, true},
                      PlaceCase{"OverAStaticObject", Under::StaticObject, true},
                      PlaceCase{"OverAMovableObjectIsDestroyed", Under::MovableObject, false}),
    CaseName{});

}  // namespace
}  // namespace flockguard::test
