// The ray casts the ability kinds aim with: through the pointer by layers or by range, and from
// the ability's model along its forward direction.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "tests/support/game/ability_fixture.h"

namespace flockguard::test {
namespace {

// Unit boxes at the height of the camera's eye, (0, 5, 0), which looks along +z.
std::string Box(const std::string& name, int layer, float x, float z) {
  // Doubled braces come out as single ones in the JSON. The text ends in a comma so that boxes can
  // be joined with +, as kRow does.
  return fmt::format(
      R"({{"name": "{0}", "layer": {1}, "transform": {{"position": [{2}, 5, {3}]}},
          "components": [{{"type": "BoxCollider"}}]}},)",
      name, layer, x, z);
}

constexpr int kPlayer = 6;
constexpr int kEnemy = 7;

engine::CollisionMask Layer(int layer) {
  // A mask with a single bit set: layer 7 gives 1 << 7 = 128, which matches that layer and no
  // other.
  return engine::CollisionMask{1u << static_cast<unsigned>(layer)};
}

struct RayCase {
  const char* name;
  std::string objects;
  // Where the pointer is, as a world point it covers.
  engine::Vector3 pointerOver;
  // Keeping the cast as a function lets one test body cover the overload that takes layers, the
  // one that takes a range, and the cast from the model.
  std::function<engine::RaycastHit(const Ability&)> cast;
  const char* expected;  // "" for no hit
  friend void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }
};

const engine::Vector3 kAhead{0, 5, 20};
// Both boxes lie on the camera's axis with Near in front, so a cast can return Far only by passing
// over Near's layer.
const std::string kRow = Box("Near", kPlayer, 0, 6) + Box("Far", kEnemy, 0, 12);

class AbilityRayTest : public AbilityTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(AbilityRayTest, HitsWhatTheRayMeets) {
  const RayCase& ray = GetParam();
  StartLevel({"hand"}, ray.objects);
  const engine::Vector3 screen = LevelCamera().WorldToScreenPoint(ray.pointerOver);
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseMove, {screen.x, screen.y}));
  // The step lets the posted move be taken in before the cast asks where the pointer is.
  Step();
  const engine::RaycastHit hit = ray.cast(AbilityAt(0));
  // A miss has no collider and becomes an empty name, so hits and misses share one comparison and
  // a failure prints the name of the wrong box.
  const std::string name = hit.collider ? hit.collider->gameObject().name() : "";
  EXPECT_EQ(name, ray.expected);
}

// The distances follow from the boxes' front faces, half a unit before their centres. Near's face
// is 5.5 from the eye, so a range of 10 meets it and 5 does not. From the model at z = 1 a ray of
// 300 ends at z = 301: Edge's face at 300.3 is within it, Beyond's at 301.5 is not.
INSTANTIATE_TEST_SUITE_P(
    Casts, AbilityRayTest,
    ::testing::Values(
        RayCase{"PointerByLayerSkipsOtherLayers", kRow, kAhead,
                [](const Ability& a) { return a.GetHitInPointFromMouse(Layer(kEnemy)); }, "Far"},
        RayCase{"PointerByLayerTakesTheNearestOfIt", kRow, kAhead,
                [](const Ability& a) { return a.GetHitInPointFromMouse(Layer(kPlayer)); }, "Near"},
        RayCase{"PointerFollowsThePointer",
                kRow + Box("Side", 0, 4, 10),
                {4, 5, 10},
                [](const Ability& a) { return a.GetHitInPointFromMouse(Layer(0)); },
                "Side"},
        RayCase{"PointerAwayFromEverything", kRow + Box("Side", 0, 4, 10), kAhead,
                [](const Ability& a) { return a.GetHitInPointFromMouse(Layer(0)); }, ""},
        RayCase{"PointerByRangeSeesEveryLayer", kRow, kAhead,
                [](const Ability& a) { return a.GetHitInPointFromMouse(10.0f); }, "Near"},
        RayCase{"PointerByRangeStopsShort", kRow, kAhead,
                [](const Ability& a) { return a.GetHitInPointFromMouse(5.0f); }, ""},
        // The model stands 1 in front of the camera; the ray from it is 300 long.
        RayCase{"ModelForwardByLayer", kRow, kAhead,
                [](const Ability& a) { return a.GetHitInPoint(Layer(kEnemy)); }, "Far"},
        RayCase{"ModelForwardReachesItsLength", Box("Edge", kEnemy, 0, 300.8f), kAhead,
                [](const Ability& a) { return a.GetHitInPoint(Layer(kEnemy)); }, "Edge"},
        RayCase{"ModelForwardEndsAtItsLength", Box("Beyond", kEnemy, 0, 302), kAhead,
                [](const Ability& a) { return a.GetHitInPoint(Layer(kEnemy)); }, ""}),
    [](const auto& test) { return std::string(test.param.name); });

// No mouse event is posted here, so a hit on the box off to the side can come only from the touch.
TEST_F(AbilityTest, TheFirstTouchIsThePointerWhenThereIsOne) {
  StartLevel({"hand"}, Box("Side", 0, 4, 10));
  const engine::Vector3 side = LevelCamera().WorldToScreenPoint({4, 5, 10});
  TouchDown({side.x, side.y});
  Step();
  const engine::RaycastHit hit = AbilityAt(0).GetHitInPointFromMouse(Layer(0));
  ASSERT_TRUE(hit.collider);
  EXPECT_EQ(hit.collider->gameObject().name(), "Side");
}

// The box is 10 ahead and the range is 100, so the distance cannot explain the miss; the camera
// that was taken away does.
TEST_F(AbilityTest, APointerRayWithoutACameraIsReportedAndHitsNothing) {
  StartLevel({"hand"}, Box("Ahead", 0, 0, 10));
  AbilityAt(0).SetAbilityCamera(nullptr);
  EXPECT_FALSE(AbilityAt(0).GetHitInPointFromMouse(100.0f).collider);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no AbilityCamera"));
}

}  // namespace
}  // namespace flockguard::test
