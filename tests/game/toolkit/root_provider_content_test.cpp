// Providers as designers write them: polymorphic fields of components in templates.
#include <filesystem>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "game/toolkit/animator_root.h"
#include "game/toolkit/canvas_group_root.h"
#include "game/toolkit/delay_trigger_provider.h"
#include "game/toolkit/do_local_move_transform_effect.h"
#include "game/toolkit/root_behavior.h"
#include "game/toolkit/transform_root.h"
#include "toolkit_fixture.h"

namespace flockguard::test {
namespace {

using engine::GameObject;
using engine::Json;

// A popup whose root object holds one RootBehavior per kind of provider, all showing its body.
Json PopupDocument(const Json& firstRoot) {
  // The first behavior's root starts as null because a JSON Patch "replace" needs an existing
  // target. The path counts from zero: first object, first component, its "_root" field.
  // Reordering the objects or components would make the patch hit something else.
  return Json::parse(R"({"template": "Popup", "objects": [
    {"id": "popup", "name": "Popup", "components": [
      {"type": "RootBehavior", "fields": {"_root": null}},
      {"type": "RootBehavior", "fields": {"_root": {"$type": "CanvasGroupRoot",
          "_canvasGroup": {"$ref": "body"}, "_animationDuration": 0.4}}},
      {"type": "RootBehavior", "fields": {"_root": {"$type": "AnimatorRoot",
          "_subRoot": {"$ref": "body"}, "_animator": {"$ref": "body"},
          "_triggerProvider": {"$ref": "body"}, "_keys": {"EnableKey": "Show"}}}}]},
    {"id": "body", "name": "Body", "parent": "popup", "components": [
      {"type": "CanvasGroup"}, {"type": "Animator"},
      {"type": "DelayTriggerProvider", "fields": {"_delay": 0.5}}]}]})")
      .patch(Json::array({{{"op", "replace"},
                           {"path", "/objects/0/components/0/fields/_root"},
                           {"value", firstRoot}}}));
}

// Has an effect for showing and an explicit null for hiding, so the test can check that both a
// nested polymorphic object and a missing one arrive as written.
const Json kMovingRoot = Json::parse(R"({"$type": "TransformRoot", "_root": {"$ref": "body"},
    "_activationEffect": {"$type": "DoLocalMoveTransformEffect", "_delta": [0, 2, 0],
        "_tweenParameters": {"Duration": 0.5, "Ease": "OutQuad", "Update": "Late"}},
    "_deactivationEffect": null})");

class RootProviderContentTest : public ToolkitTest {
 protected:
  // Nothing is loaded from it; instantiating needs a current database.
  engine::AssetDatabase assets{std::filesystem::temp_directory_path()};
};

// The index counts the popup's RootBehaviors in the order of the document: 0 is the root passed
// in, 1 the canvas group and 2 the animator. It throws instead of returning null, so a wrong setup
// ends the test with a message and not with a crash.
template <typename T>
T& ProviderOf(const GameObject& popup, std::size_t behavior) {
  auto behaviors = popup.GetComponents<RootBehavior>();
  if (behavior >= behaviors.size()) throw std::runtime_error("no such RootBehavior");
  auto* provider = dynamic_cast<T*>(behaviors[behavior]->root.get());
  // The cast also gives null when the behavior holds no provider at all, so that case ends up here
  // too.
  if (provider == nullptr) throw std::runtime_error("the provider has another type");
  return *provider;
}

// Copies are made in two ways, twice from the template and once from a live object, since both
// have to duplicate the providers and turn their references to the new body.
TEST_F(RootProviderContentTest, EveryCopyGetsItsOwnProvidersWiredIntoItself) {
  const engine::Template popup("Popup", PopupDocument(kMovingRoot));
  GameObject* first = engine::Instantiate(popup);
  GameObject* second = engine::Instantiate(popup);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  GameObject* clone = engine::Instantiate(*first);
  ASSERT_NE(clone, nullptr);

  const GameObject* copies[] = {first, second, clone};
  for (const GameObject* copy : copies) {
    SCOPED_TRACE(copy == clone ? "clone of the first copy" : "template copy");
    // Looked up separately in each copy. The comparisons below are by address, so a reference that
    // still led to the body of another copy would fail.
    GameObject& body = copy->transform().Find("Body")->gameObject();

    auto& moving = ProviderOf<TransformRoot>(*copy, 0);
    EXPECT_EQ(moving.Root(), &body);
    ASSERT_NE(moving.activationEffect, nullptr);
    // A cast to a reference throws std::bad_cast when the effect has another type, so no null
    // check is needed after it.
    auto& move = dynamic_cast<DoLocalMoveTransformEffect&>(*moving.activationEffect);
    EXPECT_EQ(move.delta, engine::Vector3(0, 2, 0));
    EXPECT_EQ(move.tweenParameters.duration, 0.5f);
    EXPECT_EQ(move.tweenParameters.ease, engine::Ease::OutQuad);
    EXPECT_EQ(move.tweenParameters.update, engine::UpdateType::Late);
    EXPECT_EQ(moving.deactivationEffect, nullptr);

    auto& fading = ProviderOf<CanvasGroupRoot>(*copy, 1);
    // The document refers to "body" as an object, while the field holds a component. The reference
    // is expected to end at the CanvasGroup on that object, and likewise for the animator and the
    // trigger provider below.
    EXPECT_EQ(fading.canvasGroup.get(), body.GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(fading.animationDuration, 0.4f);

    auto& animated = ProviderOf<AnimatorRoot>(*copy, 2);
    EXPECT_EQ(animated.Root(), &body);
    EXPECT_EQ(animated.animator.get(), body.GetComponent<engine::Animator>());
    EXPECT_EQ(animated.triggerProvider.get(), body.GetComponent<DelayTriggerProvider>());
    EXPECT_EQ(animated.keys.enableKey, "Show");
    EXPECT_EQ(animated.keys.disableKey, "Close") << "an unnamed key keeps its default";
  }
  // Equal values do not prove separate objects, so the addresses are compared: the provider
  // against that of the clone, the nested effect against that of the second template copy.
  EXPECT_NE(&ProviderOf<TransformRoot>(*first, 0), &ProviderOf<TransformRoot>(*clone, 0));
  EXPECT_NE(ProviderOf<TransformRoot>(*first, 0).activationEffect.get(),
            ProviderOf<TransformRoot>(*second, 0).activationEffect.get());

  // Hiding one copy leaves the others shown.
  first->GetComponents<RootBehavior>()[1]->DisableInstantly();
  // Only the first copy was hidden. If the copies shared a provider or a canvas group, the other
  // two would report hidden as well.
  EXPECT_FALSE(ProviderOf<CanvasGroupRoot>(*first, 1).IsActive());
  EXPECT_TRUE(ProviderOf<CanvasGroupRoot>(*second, 1).IsActive());
  EXPECT_TRUE(ProviderOf<CanvasGroupRoot>(*clone, 1).IsActive());
}

// Three ways to be wrong: a real type of another family, a base type that cannot be created, and a
// correct type with an unknown field. Each message has to contain the name a designer would look
// for.
TEST_F(RootProviderContentTest, AWrongProviderIsRefusedByName) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"$type": "DoScaleTransformEffect"})", "'DoScaleTransformEffect' is not a RootProvider"},
      {R"({"$type": "RootProvider"})", "'RootProvider' is abstract"},
      {R"({"$type": "CanvasGroupRoot", "_fadeTime": 1})",
       "CanvasGroupRoot has no field '_fadeTime'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Cleared for each case, so that an error logged by an earlier one cannot satisfy the check.
    log.Clear();
    // Building the template with the bad provider is not where it is refused. That happens on
    // instantiation, which gives null and logs the reason.
    const engine::Template popup("Popup", PopupDocument(Json::parse(c.json)));
    EXPECT_EQ(engine::Instantiate(popup), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
  }
}

}  // namespace
}  // namespace flockguard::test
