// Scalable objects: a change of scale snaps to the limits, raises its events in order, and a
// unit's speed follows its scale.
#include <ostream>
#include <string>
#include <vector>

#include "game/units/scalable.h"
#include "game/units/unit.h"
#include "game/units/unit_info.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Applies one change of scale to an object and compares the resulting scale and the order of
// events, then checks how a unit's speed reacts to the same call. A ScaleCase holds the starting
// scale, the amount added to the three axes, and the scale and event names expected afterwards.
// ScalableChange runs its rows through a single test body. The UnitScale tests step once before
// reading a speed, because a unit takes its kind's speed at start.
struct ScaleCase {
  const char* name;
  Vector3 start;
  float change;
  Vector3 expected;
  std::vector<std::string> events;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScaleCase. Failures then show the case's name instead of the raw bytes of the struct.
void PrintTo(const ScaleCase& entry, std::ostream* out) {
  *out << entry.name;
}

class ScalableChange : public AbilityKindsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScalableChange, SnapsToTheLimitsAndRaisesItsEventsInOrder) {
  const ScaleCase& scale = GetParam();
  engine::GameObject& object = world.CreateGameObject("Growing");
  object.transform().set_localScale(scale.start);
  auto& scalable = object.AddComponent<Scalable>();
  scalable.minScale = {0.5f, 0.5f, 0.5f};
  scalable.maxScale = {2, 2, 2};
  std::vector<std::string> raised;
  // The listener copies `what`, because the parameter is gone when the event fires, but refers to
  // `raised`, so the four listeners append to one list.
  auto record = [&raised](std::string what) {
    return [&raised, what](const engine::Argument&) { raised.push_back(what); };
  };
  scalable.onScaleMax.AddListener(record("max"));
  scalable.onScaleMin.AddListener(record("min"));
  scalable.onScaleChange.AddListener(record("change"));
  scalable.onInteract.AddListener(record("interact"));

  scalable.ChangeScale(scale.change);

  const Vector3 now = object.transform().localScale();
  EXPECT_NEAR(now.x, scale.expected.x, 1e-5f);
  EXPECT_NEAR(now.y, scale.expected.y, 1e-5f);
  EXPECT_NEAR(now.z, scale.expected.z, 1e-5f);
  // Comparing the whole list catches a missing, an extra and a misplaced event alike.
  EXPECT_EQ(raised, scale.events);
}

// The limits have lengths of about 0.87 and 3.46. 1.9 + 0.2 gives 2.1 per axis, length 3.64, and
// snaps to the maximum; 0.6 - 0.2 gives 0.4, length 0.69, and snaps to the minimum. The long thin
// shape ends at length 3.12 and stays. 1.5 + 0.5 equals the maximum, and equality raises no "max".
INSTANTIATE_TEST_SUITE_P(
    Changes, ScalableChange,
    ::testing::Values(
        ScaleCase{"GrowsWithin", {1, 1, 1}, 0.25f, {1.25f, 1.25f, 1.25f}, {"change", "interact"}},
        ScaleCase{
            "ShrinksWithin", {1, 1, 1}, -0.25f, {0.75f, 0.75f, 0.75f}, {"change", "interact"}},
        ScaleCase{"SnapsToMax", {1.9f, 1.9f, 1.9f}, 0.2f, {2, 2, 2}, {"max", "change", "interact"}},
        // Limits compare by length: one axis past the maximum's is no snap.
        ScaleCase{"LongThinShapeStays",
                  {0.5f, 0.5f, 2.9f},
                  0.1f,
                  {0.6f, 0.6f, 3},
                  {"change", "interact"}},
        ScaleCase{"SnapsToMin",
                  {0.6f, 0.6f, 0.6f},
                  -0.2f,
                  {0.5f, 0.5f, 0.5f},
                  {"min", "change", "interact"}},
        ScaleCase{"ReachingMaxExactlyIsNoSnap",
                  {1.5f, 1.5f, 1.5f},
                  0.5f,
                  {2, 2, 2},
                  {"change", "interact"}}),
    CaseName{});

using UnitScale = AbilityKindsTest;

TEST_F(UnitScale, DoublingTheYScaleThroughItsScalableDoublesTheSpeed) {
  Unit& unit = MakeUnit(false, {4, 0, 0});
  auto& scalable = unit.gameObject().AddComponent<Scalable>();
  // The maximum leaves room for growth to 2, so no snap disturbs the ratio.
  scalable.maxScale = {3, 3, 3};
  // This link is what lets a change of scale reach the speed; the component merely sitting on the
  // same object is not enough, as the next test shows.
  unit.scalable = &scalable;
  Step();
  const float base = unit.GetUnitInfo()->speed;
  ASSERT_GT(base, 0);
  EXPECT_FLOAT_EQ(unit.speed(), base);

  scalable.ChangeScale(1);
  EXPECT_FLOAT_EQ(unit.transform().localScale().y, 2);
  EXPECT_FLOAT_EQ(unit.speed(), 2 * base);

  scalable.ChangeScale(-0.5f);
  // The scale goes from 2 to 1.5, and the factor applies to the base speed. Multiplying the
  // current speed instead would give 3 * base.
  EXPECT_FLOAT_EQ(unit.speed(), 1.5f * base);
}

TEST_F(UnitScale, AScalableTheUnitDoesNotNameLeavesItsSpeedAlone) {
  Unit& unit = MakeUnit(false, {4, 0, 0});
  auto& scalable = unit.gameObject().AddComponent<Scalable>();
  scalable.maxScale = {3, 3, 3};
  Step();
  const float base = unit.speed();

  scalable.ChangeScale(1);
  // The object did grow, but `unit.scalable` was not set to this component, so the speed remains
  // what it was after the start.
  EXPECT_FLOAT_EQ(unit.speed(), base);
}

}  // namespace
}  // namespace flockguard::test
