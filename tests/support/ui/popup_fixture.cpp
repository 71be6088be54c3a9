/*
 * Prepares popup tests: it defines the reflected probe types that the JSON names, writes popup
 * templates with the config listing them, and builds scenes whose screen holds the popups. The
 * constructor writes only the files; LoadLevels() or LoadLevelsWith() must run before Screen() is
 * used. ProbePopup logs its steps to a static journal, and ManualRoot holds back the end of a hide
 * so that a test can look at the state in between.
 */
#include "tests/support/ui/popup_fixture.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"

namespace flockguard::test {

FG_DEFINE_TYPE(ProbePopup) {}
FG_DEFINE_TYPE(OtherPopup) {}
FG_DEFINE_TYPE(ProbeScreen) {}

// One list for the whole process, shared by all probe popups, which is why the fixture's
// constructor clears it.
std::vector<std::string>& ProbePopup::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

FG_DEFINE_TYPE(ManualRoot) {
  type.Field("_target", &ManualRoot::target);
}

// Completes within the call, so the target is already active when the completion runs. An empty
// completion is accepted.
void ManualRoot::Enable(Completion onComplete) {
  if (target) target->SetActive(true);
  if (onComplete) onComplete();
}

void ManualRoot::Disable(Completion onComplete) {
  // Hiding() tells a waiting hide by whether this holds a callable, so a request without a
  // completion stores one that does nothing. The target stays active until FinishHide().
  pendingHide_ = onComplete ? std::move(onComplete) : Completion([] {});
}

void ManualRoot::FinishHide() {
  // The member is emptied before the completion runs, so a new hide requested from inside it is
  // kept. Without a waiting hide, the call still deactivates the target.
  Completion done = std::move(pendingHide_);
  pendingHide_ = {};
  if (target) target->SetActive(false);
  if (done) done();
}

namespace {

// Written out as it stands, without fmt, so its braces are single, unlike in the patterns below.
constexpr const char* kBackground = R"({"template": "Background", "objects": [
  {"id": "root", "name": "Background", "components": [
    {"type": "RectTransform"},
    {"type": "Button", "id": "button"},
    {"type": "PopupBackground", "fields": {"Button": {"$ref": "button"},
      "Callbacks": {"OnClose": [{"target": {"$ref": "root"}, "method": "Remove"}]}}}]}]})";

}  // namespace

// The children follow the root entry with no separator between, so each must bring its own leading
// comma, as Child() does.
std::string PopupTest::PopupTemplate(const std::string& name, const std::string& popup,
                                     const std::string& children) {
  return fmt::format(R"({{"template": "{0}", "objects": [
    {{"id": "root", "name": "{0}", "components": [{{"type": "RectTransform"}}, {1}]}}{2}]}})",
                     name, popup, children);
}

std::string PopupTest::Child(const std::string& id, const std::string& components, bool active) {
  return fmt::format(R"(, {{"id": "{0}", "name": "{0}", "parent": "root", "active": {1},
    "components": [{2}]}})",
                     id, active ? "true" : "false", components);
}

PopupTest::PopupTest() {
  engine::Time::set_timeScale(1);
  ProbePopup::Journal().clear();
  Write("templates/background.json", kBackground);
  AddPopupTemplate("probe", PopupTemplate("ProbePopup", R"({"type": "ProbePopup"})"));
  // The body starts inactive, so ManualRoot::IsActive() is false until the root is enabled.
  AddPopupTemplate("rooted", PopupTemplate("RootedPopup",
                                           R"({"type": "ProbePopup", "fields": {
                           "_root": {"$type": "ManualRoot", "_target": {"$ref": "body"}}}})",
                                           Child("body", "", false)));
  AddPopupTemplate("animated", PopupTemplate("AnimatedPopup",
                                             R"({"type": "Animator"}, {"type": "ProbePopup"})"));
  // The template's name and the class it carries disagree here on purpose of the test data:
  // "WrongClass" holds a ProbePopup.
  AddPopupTemplate("wrong_class", PopupTemplate("WrongClass", R"({"type": "ProbePopup"})"));
  AddPopupTemplate("other", PopupTemplate("OtherPopup", R"({"type": "OtherPopup"})"));
}

PopupTest::~PopupTest() {
  engine::Time::set_timeScale(1);
}

// Each call rewrites the whole config from the files listed so far, which keeps the order of the
// calls; adding the same file twice lists it twice.
void PopupTest::AddPopupTemplate(const std::string& file, const std::string& json) {
  Write("popups/" + file + ".json", json);
  popupFiles_.push_back(file);
  std::string popups;
  for (const std::string& listed : popupFiles_) {
    popups +=
        fmt::format(R"({}{{"$asset": "popups/{}.json"}})", popups.empty() ? "" : ", ", listed);
  }
  Write("Resources/Configs/PopupsConfig.json",
        R"({"$type": "PopupsConfig", "popups": [)" + popups +
            R"(], "PopupsBackground": {"$asset": "templates/background.json"}})");
}

void PopupTest::LoadLevelsWith(int first, const std::string& screenType,
                               const std::string& moreObjects) {
  std::vector<std::string> buildList;
  for (int i = 0; i < 3; ++i) {
    const std::string path = fmt::format("scenes/Level{}.json", i);
    // "popups.rect" is the id of the RectTransform component and "popups" that of its object, so
    // the screen's field refers to the component.
    Write(path, fmt::format(R"({{"scene": "Level{0}", "objects": [
      {{"id": "canvas", "name": "Canvas", "components": [{{"type": "RectTransform"}}]}},
      {{"id": "popups", "name": "Popups", "parent": "canvas",
        "components": [{{"type": "RectTransform", "id": "popups.rect"}}]}},
      {{"id": "screen", "name": "Screen", "components": [
        {{"type": "{1}", "fields": {{"popupsParentToScale": {{"$ref": "popups.rect"}}}}}}]}}{2}]}})",
                            i, screenType, moreObjects));
    buildList.push_back(path);
  }
  scenes.emplace(world, source, buildList);
  ASSERT_TRUE(scenes->LoadNow(first));
  // The sound system outlives the level loads the popups ask for.
  world.DontDestroyOnLoad(MakeSystem("[" + Entry("Click", {"a"}) + "]").gameObject());
  // Runs one frame with the scene and the sound system in place before the test goes on.
  Step();
}

BaseScreen& PopupTest::Screen() const {
  // ProbeScreen registers itself in Awake(); another screen class must do the same, or this
  // throws.
  BaseScreen* screen = BaseScreen::DefaultScreen();
  if (screen == nullptr) throw std::runtime_error("no default screen in the scene");
  return *screen;
}

}  // namespace flockguard::test
