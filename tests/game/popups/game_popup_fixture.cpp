/*
 * Sets up what the popup tests run on: popup templates and an input config written as JSON,
 * listeners that note raised events, and scenes with a screen and, if asked for, a session. The
 * constructor prepares templates and listeners, and a test then calls LoadLevels before it asks
 * for Screen(). Events raised after that land in raised_, which Raised() hands out as a copy. The
 * destructor takes the listeners out again.
 */
#include "game_popup_fixture.h"

#include "game/framework/event_manager.h"

namespace flockguard::test {

// A popup's components are passed as JSON text, so a second one such as GameTimeHold is simply
// added after a comma. Each "$ref" must match an id further down: "label.text" names a component,
// while "quests", "sticky" and "skins" name child objects that carry none. Start, pause, settings
// and tutorial get a GameTimeHold; win, lose and license do not.
GamePopupTest::GamePopupTest() {
  AddPopupTemplate(
      "start", PopupTemplate("StartGamePopup",
                             R"({"type": "StartGamePopup", "fields": {
                           "levelLabel": {"$ref": "label.text"},
                           "OpenQuestButton": {"$ref": "quests"},
                           "OpenStickyFactorButton": {"$ref": "sticky"},
                           "OpenSkinButton": {"$ref": "skins"}}}, {"type": "GameTimeHold"})",
                             Child("label", R"({"type": "Text", "id": "label.text"})") +
                                 Child("quests", "") + Child("sticky", "") + Child("skins", "")));
  // The exit time makes this popup move on by itself, so tests that wait about two seconds after
  // opening it see a level change.
  AddPopupTemplate(
      "win",
      PopupTemplate("WinPopup", R"({"type": "WinPopup", "fields": {"_needExitTime": true}})"));
  AddPopupTemplate("lose", PopupTemplate("LosePopup", R"({"type": "LosePopup"})"));
  AddPopupTemplate(
      "pause", PopupTemplate("PausePopup", R"({"type": "PausePopup"}, {"type": "GameTimeHold"})"));
  AddPopupTemplate(
      "license",
      PopupTemplate("LicensePopup",
                    R"({"type": "LicensePopup", "fields": {"URL": "https://example.org/terms"}})"));
  AddPopupTemplate(
      "settings",
      PopupTemplate("SettingsPopup",
                    R"({"type": "SettingsPopup", "fields": {
                           "_soundToggle": {"$ref": "sound.toggle"},
                           "_musicToggle": {"$ref": "music.toggle"},
                           "_vibrationToggle": {"$ref": "vibration.toggle"},
                           "_buildVersionText": {"$ref": "build.text"},
                           "_bundleVersionText": {"$ref": "bundle.text"}}},
                           {"type": "GameTimeHold"})",
                    Child("sound", R"({"type": "Toggle", "id": "sound.toggle"})") +
                        Child("music", R"({"type": "Toggle", "id": "music.toggle"})") +
                        Child("vibration", R"({"type": "Toggle", "id": "vibration.toggle"})") +
                        Child("build", R"({"type": "Text", "id": "build.text"})") +
                        Child("bundle", R"({"type": "Text", "id": "bundle.text"})")));
  // One prompt for each of two control types. "Taps" is also the type in the input config written
  // below.
  AddPopupTemplate(
      "tutorial",
      PopupTemplate("TutorialPopup",
                    R"({"type": "TutorialPopup", "fields": {"_controlPrompts": [
                           {"type": "UpDownSwipe", "panel": {"$ref": "swipe.group"}},
                           {"type": "Taps", "panel": {"$ref": "taps.group"}}]}},
                           {"type": "GameTimeHold"})",
                    Child("swipe", R"({"type": "CanvasGroup", "id": "swipe.group"})") +
                        Child("taps", R"({"type": "CanvasGroup", "id": "taps.group"})")));
  Write("Resources/Configs/InputConfig.json", R"({"$type": "InputConfig", "Type": "Taps"})");

  for (const char* key : {"Pause", "Restart", "NextLevel"}) {
    // The key is copied into a std::string that the listener owns, as the listener outlives the
    // loop. It also holds this, so it must not outlive the fixture.
    subscriptions_.push_back(
        EventManager::Add(key, [this, name = std::string(key)] { raised_.push_back(name); }));
  }
}

// Without this the static EventManager would keep listeners that point to a destroyed fixture, and
// the next test to raise one of the three events would call them.
GamePopupTest::~GamePopupTest() {
  for (DisposeContainer& subscription : subscriptions_)
    subscription.Invoke();
}

// The session text starts with a comma because it is appended to the scene's object list after the
// screen. An empty string leaves the list as it is. The ids "units" and "level" exist so that the
// Session component can refer to its two neighbours.
void GamePopupTest::LoadLevels(int first, bool session, bool loader) {
  LoadLevelsWith(first, loader ? "LoaderScreen" : "GameScreen",
                 session ? R"(, {"name": "Session", "components": [
        {"type": "SessionUnits", "id": "units"},
        {"type": "SessionLevel", "id": "level"},
        {"type": "Session", "fields": {"units": {"$ref": "units"},
                                       "sessionLevel": {"$ref": "level"}}}]})"
                         : "");
}

// Throws instead of returning null, so a test without a screen fails with a clear message and not
// with a crash.
GameScreen& GamePopupTest::Screen() const {
  GameScreen* screen = GameScreen::Instance();
  if (screen == nullptr) throw std::runtime_error("no GameScreen in the scene");
  return *screen;
}

// The event is only queued, so a test must call Step before it can see any effect.
void GamePopupTest::PressPointer() {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseDown, {540, 960}));
}

void GamePopupTest::ReleasePointer() {
  input.Post(engine::InputEvent::Mouse(engine::InputEventKind::MouseUp, {540, 960}));
}

}  // namespace flockguard::test
