// The scale gun changes the scale of the Scalable under the pointer once per frame of drag.
#include "game/abilities/scale_gun_ability.h"
#include "game/units/scalable.h"
#include "tests/support/game/ability_kinds_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

class ScaleGunTest : public AbilityKindsTest {
 protected:
  ScaleGunTest() : gun(MakeAbility<ScaleGunAbility>()) {
    gun.abilityLayers.value = MaskOf("Default");
    gun.defaultLayers.value = MaskOf("Ground") | MaskOf("Default");
    engine::GameObject& box = Box("Scalable box", {0, 0.5f, 0}, {1, 1, 1}, true);
    scalable = &box.AddComponent<Scalable>();
    scalable->minScale = {0.2f, 0.2f, 0.2f};
    scalable->maxScale = {3, 3, 3};
    Step();
  }

  float ScaleX() const { return scalable->transform().localScale().x; }

  ScaleGunAbility& gun;
  Scalable* scalable = nullptr;
};

TEST_F(ScaleGunTest, ChangesTheScaleOncePerFrameOfDragOnTheObject) {
  int changes = 0;
  scalable->onScaleChange.AddListener([&changes](const engine::Argument&) { ++changes; });
  const Vector3 top{0, 1, 0};

  PressAt(top);
  EXPECT_FLOAT_EQ(ScaleX(), 1) << "the press itself changes nothing";
  constexpr int kFrames = 12;
  Step(kFrames);
  EXPECT_EQ(changes, kFrames);
  EXPECT_NEAR(ScaleX(), 1 + kFrames * gun.scaleStrange, 1e-4f);

  DragTo({4, 0, 4});
  Step(5);
  EXPECT_EQ(changes, kFrames) << "off the object nothing changes";

  Release();
  Step(5);
  EXPECT_EQ(changes, kFrames);
}

TEST_F(ScaleGunTest, ANegativeStrangeShrinksDownToTheMinimum) {
  gun.scaleStrange = -0.1f;
  int minimums = 0;
  scalable->onScaleMin.AddListener([&minimums](const engine::Argument&) { ++minimums; });

  // The pointer is over the box's centre: the ray straight down meets it at any size.
  PressAt({0, 1, 0});
  Step(12);

  EXPECT_NEAR(ScaleX(), 0.2f, 1e-5f);
  EXPECT_GE(minimums, 1);
}

}  // namespace
}  // namespace flockguard::test
