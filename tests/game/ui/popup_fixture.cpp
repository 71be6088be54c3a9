/*
 * Builds the world that popup tests run in and gives them the means to drive it. The constructor
 * writes the popup templates and the configs that list them as JSON files, and LoadLevels then
 * writes three scenes and loads one, so a test calls it before it asks for Screen(). ProbePopup
 * and ManualRoot are registered for reflection, which lets those templates name them as types. The
 * "Pause" and "Restart" events are recorded through subscriptions that hold a pointer to the
 * fixture and end in its destructor.
 */
#include "popup_fixture.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/framework/popups_enum.h"
#include "game/meta/currency_reward.h"

namespace flockguard::test {

FG_DEFINE_TYPE(ProbePopup) {}

// One journal for the whole process, created on first use. It outlives a test, so the PopupTest
// constructor empties it. The reference is mutable so that watchers can add their own entries
// between the popup's.
std::vector<std::string>& ProbePopup::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

FG_DEFINE_TYPE(ManualRoot) {
  // Registered under this name so that the "_target" entry in rooted.json can fill it.
  type.Field("_target", &ManualRoot::_target);
}

// The completion runs before this returns, so a caller sees the show as finished at once.
void ManualRoot::Enable(Completion onComplete) {
  if (_target) _target->SetActive(true);
  if (onComplete) onComplete();
}

void ManualRoot::Disable(Completion onComplete) {
  // A missing callback is replaced by one that does nothing, because Hiding() reads a set
  // `pendingHide_` as a hide in progress. Storing an empty one would make a hide without a
  // callback look as if it had not been asked for.
  pendingHide_ = onComplete ? std::move(onComplete) : Completion([] {});
}

// The target goes inactive before the callback runs, so the callback sees the popup already
// hidden. With no hide pending, the target is still deactivated and nothing is called.
void ManualRoot::FinishHide() {
  Completion done = std::move(pendingHide_);
  // A moved-from object need not be empty, so it is cleared explicitly. This comes before the call
  // below, so that Hiding() is false inside the callback and a new hide started there is not wiped
  // out.
  pendingHide_ = {};
  if (_target) _target->SetActive(false);
  if (done) done();
}

namespace {

// A popup template: the root `name` carrying `popup` (a component entry), then more objects.
std::string PopupTemplate(const std::string& name, const std::string& popup,
                          const std::string& children = {}) {
  // Doubled braces come out as single ones, and {0} names both the template and its root object.
  // The arguments are inserted as they are, so JSON passed in keeps single braces. `children`
  // follows the root entry directly and therefore has to start with a comma, as the result of
  // Child does.
  return fmt::format(R"({{"template": "{0}", "objects": [
    {{"id": "root", "name": "{0}", "components": [{{"type": "RectTransform"}}, {1}]}}{2}]}})",
                     name, popup, children);
}

// The id is also the object's name, and the leading comma lets several results be joined with +.
// Empty `components` gives an empty list, a bare object.
std::string Child(const std::string& id, const std::string& components, bool active = true) {
  return fmt::format(R"(, {{"id": "{0}", "name": "{0}", "parent": "root", "active": {1},
    "components": [{2}]}})",
                     id, active ? "true" : "false", components);
}

// This text does not go through fmt, so its braces are single.
constexpr const char* kBackground = R"({"template": "Background", "objects": [
  {"id": "root", "name": "Background", "components": [
    {"type": "RectTransform"},
    {"type": "Button", "id": "button"},
    {"type": "PopupBackground", "fields": {"Button": {"$ref": "button"},
      "Callbacks": {"OnClose": [{"target": {"$ref": "root"}, "method": "Remove"}]}}}]}]})";

}  // namespace

PopupTest::PopupTest() {
  // The time scale is static and would carry over from one test to the next, so it is set here and
  // again in the destructor.
  engine::Time::set_timeScale(1);
  ProbePopup::Journal().clear();
  Write("templates/background.json", kBackground);
  Write("popups/probe.json", PopupTemplate("ProbePopup", R"({"type": "ProbePopup"})"));
  // "body" starts inactive (the `false` at the end), so the root's IsActive() is false until
  // Enable is called.
  Write("popups/rooted.json", PopupTemplate("RootedPopup",
                                            R"({"type": "ProbePopup", "fields": {
                           "_root": {"$type": "ManualRoot", "_target": {"$ref": "body"}}}})",
                                            Child("body", "", false)));
  Write("popups/animated.json",
        PopupTemplate("AnimatedPopup", R"({"type": "Animator"}, {"type": "ProbePopup"})"));
  Write("popups/wrong_class.json", PopupTemplate("WrongClass", R"({"type": "ProbePopup"})"));
  // "label.text" is the id of the Text component inside the "label" object, while "quests",
  // "sticky" and "skins" refer to the bare objects themselves.
  Write("popups/start.json",
        PopupTemplate("StartGamePopup",
                      R"({"type": "StartGamePopup", "fields": {
                           "levelLabel": {"$ref": "label.text"},
                           "OpenQuestButton": {"$ref": "quests"},
                           "OpenStickyFactorButton": {"$ref": "sticky"},
                           "OpenSkinButton": {"$ref": "skins"}}})",
                      Child("label", R"({"type": "Text", "id": "label.text"})") +
                          Child("quests", "") + Child("sticky", "") + Child("skins", "")));
  Write("popups/win.json",
        PopupTemplate("WinPopup", R"({"type": "WinPopup", "fields": {"_needExitTime": true}})"));
  Write("popups/lose.json", PopupTemplate("LosePopup", R"({"type": "LosePopup"})"));
  Write("popups/pause.json", PopupTemplate("PausePopup", R"({"type": "PausePopup"})"));
  Write(
      "popups/license.json",
      PopupTemplate("LicensePopup",
                    R"({"type": "LicensePopup", "fields": {"URL": "https://example.org/terms"}})"));
  Write("popups/settings.json",
        PopupTemplate("SettingsPopup",
                      R"({"type": "SettingsPopup", "fields": {
                           "_soundToggle": {"$ref": "sound.toggle"},
                           "_musicToggle": {"$ref": "music.toggle"},
                           "_buildVersionText": {"$ref": "build.text"},
                           "_bundleVersionText": {"$ref": "bundle.text"}}})",
                      Child("sound", R"({"type": "Toggle", "id": "sound.toggle"})") +
                          Child("music", R"({"type": "Toggle", "id": "music.toggle"})") +
                          Child("build", R"({"type": "Text", "id": "build.text"})") +
                          Child("bundle", R"({"type": "Text", "id": "bundle.text"})")));
  Write("popups/tutorial.json",
        PopupTemplate("TutorialPopup",
                      R"({"type": "TutorialPopup", "fields": {"_controlPrompts": [
                           {"type": "UpDownSwipe", "panel": {"$ref": "swipe.group"}},
                           {"type": "Taps", "panel": {"$ref": "taps.group"}}]}})",
                      Child("swipe", R"({"type": "CanvasGroup", "id": "swipe.group"})") +
                          Child("taps", R"({"type": "CanvasGroup", "id": "taps.group"})")));

  std::string popups;
  // A template written above gets into the PopupsConfig only if its file name is in this list.
  for (const char* file : {"probe", "rooted", "animated", "wrong_class", "start", "win", "lose",
                           "pause", "license", "settings", "tutorial"}) {
    // The test for empty is made before the text is appended, so the first entry gets no comma and
    // the later ones do.
    popups += fmt::format(R"({}{{"$asset": "popups/{}.json"}})", popups.empty() ? "" : ", ", file);
  }
  Write("Resources/Configs/PopupsConfig.json",
        R"({"$type": "PopupsConfig", "popups": [)" + popups +
            R"(], "PopupsBackground": {"$asset": "templates/background.json"}})");
  Write("Resources/Configs/InputConfig.json", R"({"$type": "InputConfig", "Type": "Taps"})");

  for (const char* key : {"Pause", "Restart"}) {
    // The lambda owns a copy of the key as a string. It also captures `this`, so the subscription
    // has to end before the fixture does.
    subscriptions_.push_back(
        EventManager::Add(key, [this, name = std::string(key)] { raised_.push_back(name); }));
  }
}

PopupTest::~PopupTest() {
  // The destructor's body runs before the members are destroyed, so the handlers are removed while
  // `raised_` still exists.
  for (DisposeContainer& subscription : subscriptions_)
    subscription.Invoke();
  engine::Time::set_timeScale(1);
}

// Returns void because ASSERT_TRUE needs that: on failure it leaves this function on the spot,
// before the sound system is made.
void PopupTest::LoadLevels(int first, bool session, bool loader) {
  std::vector<std::string> buildList;
  for (int i = 0; i < 3; ++i) {
    const std::string path = fmt::format("scenes/Level{}.json", i);
    // {0} is the level number, {1} the screen's type and {2} the optional session. The session
    // text is an argument and not part of the format, hence its single braces.
    Write(path, fmt::format(R"({{"scene": "Level{0}", "objects": [
      {{"id": "canvas", "name": "Canvas", "components": [{{"type": "RectTransform"}}]}},
      {{"id": "popups", "name": "Popups", "parent": "canvas",
        "components": [{{"type": "RectTransform", "id": "popups.rect"}}]}},
      {{"id": "screen", "name": "Screen", "components": [
        {{"type": "{1}", "fields": {{"popupsParentToScale": {{"$ref": "popups.rect"}}}}}}]}}{2}]}})",
                            i, loader ? "LoaderScreen" : "GameScreen",
                            session ? R"(, {"name": "Session", "components": [
        {"type": "SessionUnits", "id": "units"},
        {"type": "SessionLevel", "id": "level"},
        {"type": "Session", "fields": {"units": {"$ref": "units"},
                                       "sessionLevel": {"$ref": "level"}}}]})"
                                    : ""));
    // The position in this list is the scene's build index, so `first` = 2 loads Level2.
    buildList.push_back(path);
  }
  // emplace destroys a scene manager left from an earlier call before it makes the new one.
  scenes.emplace(world, source, buildList);
  ASSERT_TRUE(scenes->LoadNow(first));
  // The sound system outlives the level loads the popups ask for.
  world.DontDestroyOnLoad(MakeSystem("[" + Entry("Click", {"a"}) + "]").gameObject());
  // One frame runs here, so a test starts with the loaded scene already past it.
  Step();
}

GameScreen& PopupTest::Screen() const {
  GameScreen* screen = GameScreen::Instance();
  // A reference cannot be null, so a missing screen ends the test with a message instead of a
  // crash further on.
  if (screen == nullptr) throw std::runtime_error("no GameScreen in the scene");
  return *screen;
}

// Uses the same point as ReleasePointer, so a press and a release fall on the same spot.
void PopupTest::PressPointer() {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, {540, 960}));
}

void PopupTest::ReleasePointer() {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseUp, {540, 960}));
}

}  // namespace flockguard::test
