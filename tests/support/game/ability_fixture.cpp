/*
 * Builds a small playable level out of JSON content and drives its abilities with posted touch and
 * mouse events. The constructor writes the camera, button and ability files; StartLevel then puts
 * the chosen abilities into a level, links its controllers into the Session and steps the world.
 * The accessors go through Session::Instance(), so they need StartLevel to have run. Input helpers
 * remember where each pointer was, so that a release needs no position.
 */
#include "tests/support/game/ability_fixture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/abilities/session_ui.h"
#include "game/camera/camera_controller.h"
#include "game/session/session.h"

namespace flockguard::test {

FG_DEFINE_TYPE(RecordingAbility) {}

// Each override logs before it calls the base, so the entry stands ahead of whatever the base call
// sets off, and the ability still behaves as usual.
void RecordingAbility::MousePointDownMove() {
  calls.emplace_back("down");
  Ability::MousePointDownMove();
}
void RecordingAbility::MousePointDragMove() {
  calls.emplace_back("drag");
  Ability::MousePointDragMove();
}
void RecordingAbility::MousePointUpMove() {
  calls.emplace_back("up");
  Ability::MousePointUpMove();
}
void RecordingAbility::DeltaDownMove() {
  calls.emplace_back("delta down");
  Ability::DeltaDownMove();
}
void RecordingAbility::DeltaUpMove() {
  calls.emplace_back("delta up");
  Ability::DeltaUpMove();
}

namespace {

// `name` becomes the file name and the object names, `type` goes into the info file and `moveType`
// into the template.
struct AbilityContent {
  const char* name;
  const char* type;
  const char* moveType;
};

// "hand" and "spinner" share the type Move and differ in how they are moved, so tests can compare
// the two move types on one kind of ability.
constexpr AbilityContent kAbilities[] = {
    {"hand", "Move", "MousePoint"},      {"laser", "Laser", "MousePoint"},
    {"mines", "Mine", "MousePoint"},     {"shrink", "ScaleMinus", "MousePoint"},
    {"grow", "ScalePlus", "MousePoint"}, {"spinner", "Move", "DeltaRotate"},
};

// Goes through fmt::format, so literal braces are doubled and {0} is the ability's type.
constexpr const char* kInfo = R"({{"$type": "AbilityInfo", "AbilityType": "{0}",
  "AbilityBGColor": [0.2, 0.4, 0.6, 1], "AbilityCharge": 100, "ChargeDecreasePerSecond": 2,
  "ChargeIncreasePerSecond": 1}})";

// The model and effect hang in front of the camera; the drag aims at the Default layer.
constexpr const char* kAbilityTemplate = R"({{"template": "{0}", "objects": [
  {{"id": "root", "name": "{0}", "components": [{{"type": "RecordingAbility", "fields": {{
    "abilityInfo": {{"$asset": "abilities/{0}.json"}}, "abilityObject": {{"$ref": "model"}},
    "abilityEffect": {{"$ref": "effect"}}, "moveType": "{1}", "defaultLayers": ["Default"]}}}}]}},
  {{"id": "model", "name": "{0} Model", "parent": "root", "transform": {{"position": [0, 0, 1]}}}},
  {{"id": "effect", "name": "{0} Effect", "parent": "root"}}]}})";

// Written to disk as it stands, without fmt::format, so its braces are single; doubled ones would
// not be valid JSON.
constexpr const char* kButtonTemplate = R"({"template": "Ability Button", "objects": [
  {"id": "root", "name": "Ability Button", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
    {"type": "Image"}, {"type": "Button"},
    {"type": "AbilityUIItem", "fields": {"outline": {"$ref": "outline"}, "button": {"$ref": "root"},
      "abilityBgImage": {"$ref": "root"}, "abilityImage": {"$ref": "icon"},
      "bgSlider": {"$ref": "charge"}, "handClickObject": {"$ref": "hint"}}}]},
  {"id": "outline", "name": "Outline", "parent": "root", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [220, 220]}},
    {"type": "Image", "fields": {"raycastTarget": false}}]},
  {"id": "icon", "name": "Icon", "parent": "root", "components": [
    {"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
  {"id": "charge", "name": "Charge", "parent": "root", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [200, 20]}}, {"type": "Slider"}]},
  {"id": "hint", "name": "Hand Hint", "parent": "root", "active": false}]})";

// A run of object entries and not a whole document. {0} takes the list of ability templates, and
// the closing comma lets the caller's further objects follow directly. The bar also has a child
// that is not a button, "Bar Label".
constexpr const char* kLevelObjects = R"(
  {{"id": "cams", "name": "Cameras", "components": [{{"type": "CameraController", "fields": {{
    "cameraTemplate": {{"$asset": "templates/level_camera.json"}}, "startPoint": {{"$ref": "start"}}}}}}]}},
  {{"id": "start", "name": "Start Station", "components": [{{"type": "CameraPoint", "fields": {{
    "movePoint": {{"$ref": "eye"}}, "rotatePoint": {{"$ref": "look"}}, "fov": 60,
    "cameraTrigger": {{"$ref": "startTrigger"}}, "checkpointVisual": {{"$ref": "marker"}}}}}}]}},
  {{"id": "startTrigger", "name": "Start Trigger", "transform": {{"position": [0, 0.5, -12]}},
    "components": [{{"type": "BoxCollider"}}, {{"type": "CameraTriggerPoint"}}]}},
  {{"id": "marker", "name": "Start Marker"}},
  {{"id": "eye", "name": "Eye", "parent": "start", "transform": {{"position": [0, 5, 0]}}}},
  {{"id": "look", "name": "Look", "parent": "start", "transform": {{"position": [0, 5, 10]}}}},
  {{"id": "canvas", "name": "Canvas", "components": [
    {{"type": "RectTransform"}}, {{"type": "Canvas"}}, {{"type": "CanvasScaler"}}]}},
  {{"id": "bar", "name": "Ability Bar", "parent": "canvas", "components": [
    {{"type": "RectTransform", "fields": {{"anchoredPosition": [0, -700], "sizeDelta": [1000, 260]}}}}]}},
  {{"id": "label", "name": "Bar Label", "parent": "bar"}},
  {{"id": "ui", "name": "Session UI", "components": [{{"type": "SessionUI", "fields": {{
    "abilitiesContent": {{"$ref": "bar"}},
    "abilityItemTemplate": {{"$asset": "templates/ability_button.json"}}}}}}]}},
  {{"id": "abilities", "name": "Abilities", "components": [{{"type": "AbilitiesController",
    "fields": {{"cameraController": {{"$ref": "cams"}}, "ui": {{"$ref": "ui"}},
                "abilityTemplates": [{0}]}}}}]}},)";

template <typename T>
T& Only(const engine::World& world) {
  // A missing object throws with the type's name, so a level that did not build as expected stops
  // in StartLevel and not at a later null access.
  T* found = world.FindObjectOfType<T>();
  if (found == nullptr) throw std::runtime_error("the level has no " + T::StaticType().name());
  return *found;
}

}  // namespace

AbilityTest::AbilityTest() {
  Write("templates/level_camera.json", R"({"template": "Level Camera", "objects": [
    {"id": "camera", "name": "Level Camera", "components": [{"type": "Camera"}]}]})");
  Write("templates/ability_button.json", kButtonTemplate);
  // Each ability gets two files under one name: templates/hand.json refers to abilities/hand.json,
  // so both must be written with the same `name`.
  for (const AbilityContent& ability : kAbilities) {
    Write(fmt::format("abilities/{}.json", ability.name), fmt::format(kInfo, ability.type));
    Write(fmt::format("templates/{}.json", ability.name),
          fmt::format(kAbilityTemplate, ability.name, ability.moveType));
  }
}

// `abilities` holds names from kAbilities, whose templates the constructor has written.
// `moreObjects` is appended as raw JSON entries and is not passed through fmt::format, so its
// braces are single.
void AbilityTest::StartLevel(const std::vector<std::string>& abilities,
                             const std::string& moreObjects) {
  std::string templates;
  // The separator is empty for the first entry only: "hand" and "laser" give two $asset objects
  // with one comma between them, and no abilities give an empty array.
  for (const std::string& ability : abilities)
    templates += fmt::format(R"({}{{"$asset": "templates/{}.json"}})",
                             templates.empty() ? "" : ", ", ability);
  Levels({{"Meadow", fmt::format(kLevelObjects, templates) + moreObjects}});
  Session& session = *Session::Instance();
  // The three links are set before the step below, so that frame already runs with them;
  // Controller() and ItemAt() reach the level through the same Session.
  session.cameraController = &Only<CameraController>(world);
  session.ui = &Only<SessionUI>(world);
  session.abilities = &Only<AbilitiesController>(world);
  Step();
  // Buttons of a bar without a layout all sit at its centre; spread them out.
  for (std::size_t i = 0; i < Controller().SpawnedAbilities().size(); ++i) {
    // Relies on the bar having an item at the same index for each spawned ability; `at` throws
    // when there are fewer.
    auto* rect = ItemAt(i).GetComponent<engine::RectTransform>();
    // Centres fall at -300, 0 and 300, which leaves gaps of 100 between buttons 200 wide. A fourth
    // would be centred at 600, past the bar's half width of 500.
    rect->anchoredPosition = {-300.0f + 300.0f * static_cast<float>(i), 0};
  }
}

AbilitiesController& AbilityTest::Controller() const {
  return *Session::Instance()->Abilities();
}

engine::Camera& AbilityTest::LevelCamera() const {
  return *Session::Instance()->GetCameraController()->CurCamera();
}

RecordingAbility& AbilityTest::AbilityAt(std::size_t index) const {
  // Casting to a reference throws std::bad_cast when the ability is not a RecordingAbility, so a
  // test never gets a null here.
  return dynamic_cast<RecordingAbility&>(*Controller().SpawnedAbilities().at(index));
}

AbilityUIItem& AbilityTest::ItemAt(std::size_t index) const {
  return *Session::Instance()->UI()->SpawnedAbilityItems().at(index);
}

std::shared_ptr<AbilityInfo> AbilityTest::Info(const std::string& ability) {
  // Takes the bare name, so "hand" loads abilities/hand.json, the same path the ability's template
  // refers to.
  return assets.Load<AbilityInfo>(fmt::format("abilities/{}.json", ability));
}

engine::Transform& AbilityTest::Bar() const {
  return *Session::Instance()->UI()->abilitiesContent;
}

engine::Vector2 AbilityTest::ButtonCentre(std::size_t index) const {
  // Computed anew on each call, so it follows a button that has been moved; a centre kept from
  // before a move would be out of date.
  return ItemAt(index).GetComponent<engine::RectTransform>()->worldRect().center();
}

void AbilityTest::TouchDown(engine::Vector2 at, int finger) {
  // Remembered for TouchUp. `at` throws for a finger out of range before anything is posted, and a
  // negative one turns into a huge index and throws too.
  fingers_.at(static_cast<std::size_t>(finger)) = at;
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchDown, finger, at));
}

void AbilityTest::TouchMove(engine::Vector2 to, int finger) {
  fingers_.at(static_cast<std::size_t>(finger)) = to;
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchMove, finger, to));
}

void AbilityTest::TouchUp(int finger) {
  // Lifts the finger where it last went down or moved to, so a TouchDown for the same finger has
  // to come first.
  input.Post(engine::InputEvent::Touch(engine::InputEventKind::TouchUp, finger,
                                       fingers_.at(static_cast<std::size_t>(finger))));
}

void AbilityTest::MouseDown(engine::Vector2 at) {
  mouse_ = at;
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, at));
}

void AbilityTest::MouseUp() {
  // The mouse is released where it was pressed, which makes MouseDown and MouseUp a click without
  // a drag.
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseUp, mouse_));
}

}  // namespace flockguard::test
