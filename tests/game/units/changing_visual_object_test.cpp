// The highlight of a level object: a scale shake and a material swap, each for `duration`, and
// nothing at all while time runs at any other speed than normal.
#include <memory>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/units/changing_visual_object.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

std::shared_ptr<engine::Material> NamedMaterial(const char* name) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  return material;
}

// Each test starts with a crate that has taken one step at normal speed, its plain material on and
// nothing running.
class ChangingVisualTest : public LevelTest {
 protected:
  ChangingVisualTest() {
    engine::GameObject& object = world.CreateGameObject("Crate");
    object.transform().set_localScale(kStartScale);
    look = &object.AddComponent<engine::MeshRenderer>();
    look->set_sharedMaterial(plain);
    visual = &object.AddComponent<ChangingVisualObject>();
    // The renderer is handed over before the first step. Once the step is done the visual has its
    // default material, which the tests compare with.
    visual->render = look;
    Step();
  }
  // The time scale is global, so it is put back here even when a test fails halfway; otherwise the
  // next test would start at the wrong speed.
  ~ChangingVisualTest() override { engine::Time::set_timeScale(1); }

  Vector3 Scale() const { return visual->transform().localScale(); }
  bool Shaking() const { return tweens.IsTweening(visual->transform()); }

  // The sides differ in length, so a shake that ended at a scale of one would not pass for the
  // start scale.
  static constexpr Vector3 kStartScale{1, 1.5f, 1};
  // Initialised before the constructor's body runs, which already puts it on the renderer.
  std::shared_ptr<engine::Material> plain = NamedMaterial("plain");
  std::shared_ptr<engine::Material> highlight = NamedMaterial("highlight");
  std::shared_ptr<engine::Material> other = NamedMaterial("other");
  engine::MeshRenderer* look = nullptr;
  ChangingVisualObject* visual = nullptr;
};

TEST_F(ChangingVisualTest, HighlightLastsItsDurationThenTheOwnMaterialReturns) {
  const std::shared_ptr<engine::Material> own = visual->defaultMaterial;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->name, "plain");
  EXPECT_NE(own, plain) << "the renderer's own copy, not the shared asset";

  visual->ChangeMaterial(highlight);
  EXPECT_EQ(look->sharedMaterial(), highlight);
  EXPECT_FALSE(visual->canChangeVisual);
  visual->ChangeMaterial(other);
  EXPECT_EQ(look->sharedMaterial(), highlight) << "a running highlight is not replaced";

  // Still highlighted at 0.65 s and over by 0.75 s, which brackets the default duration. The
  // refused call for `other` must not have prolonged it.
  StepSeconds(0.65);
  EXPECT_EQ(look->sharedMaterial(), highlight);
  StepSeconds(0.1);
  EXPECT_EQ(look->sharedMaterial(), own);
  EXPECT_TRUE(visual->canChangeVisual);

  visual->duration = 0.2f;
  visual->ChangeMaterial(other);
  EXPECT_EQ(look->sharedMaterial(), other);
  // 0.25 s is past the new duration of 0.2 but far short of the default, so the material returns
  // only if the new value was used.
  StepSeconds(0.25);
  EXPECT_EQ(look->sharedMaterial(), own) << "the duration is read when the highlight starts";
}

TEST_F(ChangingVisualTest, ShakeEndsWhereItStartedAndCannotRestartEarly) {
  visual->Shake();
  EXPECT_FALSE(visual->canShake);
  Step(3);
  EXPECT_NE(Scale(), kStartScale) << "the scale swings";

  // This is about 0.35 s into the shake, so the second call comes while the first is still
  // running.
  StepSeconds(0.3);
  visual->Shake();
  EXPECT_EQ(tweens.count(), 1u) << "the second call starts nothing";

  // About 0.75 s after the first call that shake is over. One restarted at 0.35 s would have
  // roughly as long again to go.
  StepSeconds(0.4);
  EXPECT_FALSE(Shaking()) << "a restarted shake would still be running";
  EXPECT_EQ(Scale(), kStartScale);
  EXPECT_TRUE(visual->canShake);

  visual->Shake();
  Step();
  EXPECT_TRUE(Shaking()) << "ready again once the duration has passed";
}

TEST_F(ChangingVisualTest, NothingIsHighlightedAtAnyOtherSpeed) {
  // Covers stopped, slow and fast time; 0.999 shows that even a speed just under normal counts as
  // different.
  for (const float scale : {0.0f, 0.25f, 0.999f, 2.0f}) {
    SCOPED_TRACE(scale);
    engine::Time::set_timeScale(scale);
    visual->Shake();
    visual->ChangeMaterial(highlight);
    Step(5);
    EXPECT_EQ(look->sharedMaterial(), visual->defaultMaterial);
    EXPECT_EQ(Scale(), kStartScale);
    EXPECT_FALSE(Shaking());
    // A refused call must not use up the readiness, or the object would stay blocked after time
    // returns to normal.
    EXPECT_TRUE(visual->canShake);
    EXPECT_TRUE(visual->canChangeVisual);
  }

  engine::Time::set_timeScale(1);
  visual->Shake();
  visual->ChangeMaterial(highlight);
  EXPECT_TRUE(Shaking());
  EXPECT_EQ(look->sharedMaterial(), highlight) << "back at normal speed it highlights";
}

TEST_F(ChangingVisualTest, ColouringTheRendererKeepsTheHighlightAssetIntact) {
  // Paints the renderer's own material, the one that has to come back after the highlight.
  look->material()->color = engine::colors::red;
  visual->ChangeMaterial(highlight);
  // Asking for material() during the highlight has to give the renderer a copy, or green would end
  // up on the shared asset and on every object that uses it.
  look->material()->color = engine::colors::green;
  EXPECT_EQ(highlight->color, engine::colors::white) << "the shared highlight is not repainted";

  StepSeconds(0.75);
  EXPECT_EQ(look->sharedMaterial(), visual->defaultMaterial);
  EXPECT_EQ(look->sharedMaterial()->color, engine::colors::red)
      << "the colour given before the highlight is back";
}

TEST_F(ChangingVisualTest, DeactivatedMidHighlightItIsLeftPlainAndReady) {
  visual->Shake();
  visual->ChangeMaterial(highlight);
  Step(5);
  // The highlight is cut off a few steps in. Material and scale are checked with no step between,
  // so the reset has to happen during the deactivation itself.
  visual->gameObject().SetActive(false);
  EXPECT_EQ(look->sharedMaterial(), visual->defaultMaterial);
  EXPECT_EQ(Scale(), kStartScale);

  // More than a full duration passes while the object is inactive, and both effects must be able
  // to start at once afterwards.
  StepSeconds(1);
  visual->gameObject().SetActive(true);
  visual->Shake();
  visual->ChangeMaterial(highlight);
  EXPECT_TRUE(Shaking());
  EXPECT_EQ(look->sharedMaterial(), highlight);
}

TEST_F(ChangingVisualTest, MissingMaterialIsRefusedAndReported) {
  // The call must leave everything as it was: the same material, still ready for the next
  // highlight, and an error that names the object.
  visual->ChangeMaterial(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Crate"));
  EXPECT_EQ(look->sharedMaterial(), visual->defaultMaterial);
  EXPECT_TRUE(visual->canChangeVisual);
}

}  // namespace
}  // namespace flockguard::test
