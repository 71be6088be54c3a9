// The loading scene: consent, the saved level, the progress shown, the object that survives.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/application.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/app_setup.h"
#include "game/app/main_handler.h"
#include "game/app/main_loader.h"
#include "game/framework/object_config.h"
#include "game/persistence/save_system.h"
#include "game/popups/license_popup.h"
#include "game/quests/quests_updater.h"
#include "game/ui/loader_screen.h"
#include "game/ui/popup_background.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"

namespace flockguard::test {
namespace {

// Plays the start of the game from content files written to a scratch folder: a loading scene, two
// levels, popup templates and configs. StartUp points the shared preferences at a store of its
// own; most tests then save a consent or a level, load the scene at index 0 and step the world
// until a level is active or the frames run out. Results are read from the active scene, the
// progress bar and texts, the open popup and the log. The error object starts inactive, so it
// takes the loader to show it.
constexpr const char* kLoadingScene = R"({"scene": "Loading", "objects": [
  {"id": "main", "name": "Main", "components": [{"type": "MainHandler"}]},
  {"id": "popups", "name": "Popups", "components": [{"type": "RectTransform"}]},
  {"name": "Screen", "components": [{"type": "LoaderScreen", "fields": {
     "popupsParentToScale": {"$ref": "popups"}}}]},
  {"id": "bar", "name": "Bar", "components": [{"type": "Image", "fields": {"fillAmount": 0}}]},
  {"id": "percent", "name": "Percent", "components": [{"type": "Text"}]},
  {"id": "percent2", "name": "Percent 2", "components": [{"type": "Text"}]},
  {"id": "error", "name": "Load Error", "active": false},
  {"id": "error.text", "name": "Load Error Text", "parent": "error",
   "components": [{"type": "Text"}]},
  {"name": "Loader", "components": [{"type": "MainLoader", "fields": {
     "fillBar": {"$ref": "bar"}, "percents": [{"$ref": "percent"}, {"$ref": "percent2"}],
     "loadError": {"$ref": "error"}, "loadErrorText": {"$ref": "error.text"}}}]}]})";

// A level of `objects` plain objects, so that its load takes several slices.
std::string Level(const std::string& name, int objects, bool withSecondHandler = false) {
  // The JSON is put together by hand, with a comma before each object except the first. The second
  // handler brings its own leading comma, so `objects` must be at least 1 when it is asked for.
  std::string text = R"({"scene": ")" + name + R"(", "objects": [)";
  for (int i = 0; i < objects; ++i)
    text += (i ? "," : "") + std::string(R"({"name": "Thing"})");
  if (withSecondHandler)
    text += R"(, {"name": "Second Main", "components": [{"type": "MainHandler"}]})";
  return text + "]}";
}

class StartUp : public ::testing::Test {
 protected:
  StartUp() {
    Write("Resources/Configs/SaveConfig.json",
          R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
    Write("Resources/Configs/ApplicationConfig.json",
          R"({"$type": "ApplicationConfig", "TargetFrameRate": 30})");
    Write("Resources/Configs/MetaGameConfig.json", R"({"$type": "MetaGameConfig"})");
    Write("Resources/Configs/QuestsConfig.json", R"({"$type": "QuestsConfig"})");
    Write("scenes/Loading.json", kLoadingScene);
    Write("Resources/Configs/PopupsConfig.json", R"({"$type": "PopupsConfig",
      "popups": [{"$asset": "popups/license.json"}],
      "PopupsBackground": {"$asset": "popups/background.json"}})");
    Write("popups/license.json", R"({"template": "LicensePopup", "objects": [
      {"id": "root", "name": "LicensePopup", "components": [{"type": "RectTransform"},
        {"type": "LicensePopup", "fields": {"URL": "https://terms.example/"}}]}]})");
    Write("popups/background.json", R"({"template": "Background", "objects": [
      {"id": "root", "name": "Background", "components": [{"type": "RectTransform"},
        {"type": "Image"}, {"type": "Button", "id": "button"},
        {"type": "PopupBackground", "fields": {"Button": {"$ref": "button"}}}]}]})");
    Write("scenes/Level1.json", Level("Level1", 12));
    // Level2 alone carries a second MainHandler, for the test of the handler that removes itself.
    Write("scenes/Level2.json", Level("Level2", 12, true));
    store = engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
    // Preferences gets a plain pointer and the fixture keeps ownership, so the destructor takes it
    // back before the store is destroyed.
    engine::Preferences::Use(store.get());
    // Cached configs belong to the whole process. They are dropped once the files above are
    // written, and again in the destructor so that the next test does not see these.
    ObjectConfig<>::ClearCache();
  }
  ~StartUp() override {
    engine::Preferences::Use(nullptr);
    ObjectConfig<>::ClearCache();
  }

  void Write(const std::string& path, const std::string& text) {
    const auto file = folder.path() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  // Starts the game in the loading scene and plays until another scene is active.
  int PlayUntilLoaded(int maxFrames = 120) {
    // Index 0 is the loading scene. The result is the number of the frame, counted from 1, after
    // which another scene is active, or -1 if none is within the limit.
    EXPECT_TRUE(scenes.LoadNow(0));
    for (int frame = 1; frame <= maxFrames; ++frame) {
      world.Step(1.0 / 60.0);
      if (world.activeScene().name() != "Loading") return frame;
    }
    return -1;
  }

  // The order of these members matters. The folder is made first and destroyed last because the
  // database and the content lie in it, and the world, assets and source must exist before the
  // scene manager that is built from them.
  engine::ScratchDir folder;
  std::unique_ptr<engine::PreferenceStore> store;
  engine::World world;
  engine::AssetDatabase assets{folder.path() / "content"};
  engine::JsonSceneSource source{assets, 2};
  // The position in this list is the build index, which is also the number kept under
  // "saved_level": 1 for Level1 and 2 for Level2.
  engine::SceneManager scenes{
      world, source, {"scenes/Loading.json", "scenes/Level1.json", "scenes/Level2.json"}};
  engine::LogCapture log;
};

TEST_F(StartUp, WithConsentTheFirstLevelLoadsWhenNoneIsSaved) {
  // The consent has to be stored before the loading scene starts, or the game would wait at the
  // popup.
  SaveSystem::Save("LicenseAccept", 1);
  EXPECT_GT(PlayUntilLoaded(), 1) << "the load runs over several frames";
  EXPECT_EQ(world.activeScene().name(), "Level1");
}

TEST_F(StartUp, TheSavedLevelIsLoaded) {
  SaveSystem::Save("LicenseAccept", 1);
  SaveSystem::Save("saved_level", 2);
  EXPECT_GT(PlayUntilLoaded(), 1);
  EXPECT_EQ(world.activeScene().buildIndex(), 2);
}

TEST_F(StartUp, ALevelThatCannotBeLoadedIsSaidOnScreenWithAWayOnToTheFirstLevel) {
  // This replaces the Level2 written by the constructor with one whose object name is a number,
  // which the loader refuses.
  Write("scenes/Level2.json", R"({"scene": "Level2", "objects": [{"name": 7}]})");
  SaveSystem::Save("LicenseAccept", 1);
  SaveSystem::Save("saved_level", 2);
  ASSERT_TRUE(scenes.LoadNow(0));
  for (int frame = 0; frame < 30; ++frame)
    world.Step(1.0 / 60.0);
  EXPECT_EQ(world.activeScene().name(), "Loading");
  engine::Ref<engine::GameObject> error(world.Find("Load Error"));
  ASSERT_TRUE(error) << "the error shows instead of a bar that never moves";
  EXPECT_EQ(world.Find("Load Error Text")->GetComponent<engine::Text>()->text,
            "Level 2 could not be loaded.");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 2 ('Level2') was not loaded"));

  // This retry hides the error at once, while the loading scene is still active, and then needs
  // further frames to bring in Level1.
  MainLoader::Instance()->LoadFirstLevel();
  EXPECT_FALSE(error->activeSelf());
  for (int frame = 0; frame < 30 && world.activeScene().name() == "Loading"; ++frame)
    world.Step(1.0 / 60.0);
  EXPECT_EQ(world.activeScene().name(), "Level1");
}

// Gives null when no popup or more than one is open, or when the single one is of another type.
// The loading scene must be running, because its LoaderScreen is used without a check.
LicensePopup* OpenLicensePopup() {
  const auto& popups = LoaderScreen::Instance()->CurrentPopups();
  return popups.size() == 1 ? dynamic_cast<LicensePopup*>(popups.front().get()) : nullptr;
}

TEST_F(StartUp, AFreshInstallAsksForConsentAndLoadsOnlyOnceItIsGiven) {
  // -1 is the wanted result here: 60 frames pass without consent and no level is loaded.
  EXPECT_EQ(PlayUntilLoaded(60), -1);
  EXPECT_EQ(world.activeScene().name(), "Loading");
  LicensePopup* popup = OpenLicensePopup();
  ASSERT_NE(popup, nullptr);
  // The dimmed backdrop does not answer for the player.
  BaseScreen::CurrentBackground()->button->onClick.Invoke();
  world.Step(1.0 / 60.0);
  // Comparing the pointer shows that the same popup is still open, not closed and opened anew.
  ASSERT_EQ(OpenLicensePopup(), popup);
  EXPECT_EQ(world.activeScene().name(), "Loading");

  popup->Accept();
  EXPECT_EQ(SaveSystem::Load("LicenseAccept", 0), 1);
  for (int frame = 0; frame < 120 && world.activeScene().name() == "Loading"; ++frame)
    world.Step(1.0 / 60.0);
  EXPECT_EQ(world.activeScene().name(), "Level1");
}

TEST_F(StartUp, LeavingTheConsentQuitsAndAsksAgainNextTime) {
  // Ten frames are for opening the popup; the result is ignored because no level can load without
  // consent.
  PlayUntilLoaded(10);
  ASSERT_NE(OpenLicensePopup(), nullptr);
  OpenLicensePopup()->Exit();
  EXPECT_TRUE(engine::Application::isQuitting());
  // Refusing leaves no key behind, and a missing key is what makes the next start ask again.
  EXPECT_FALSE(SaveSystem::HasKey("LicenseAccept"));
  // The quit request is shared by the whole process, so it is withdrawn before other tests run.
  engine::Application::CancelQuit();
}

TEST_F(StartUp, TheBarAndEveryPercentTextFollowTheProgress) {
  SaveSystem::Save("LicenseAccept", 1);
  ASSERT_TRUE(scenes.LoadNow(0));
  // The bar and texts vanish with the loading scene. The Ref turns false when its object is gone,
  // which ends the loop below.
  engine::Ref<engine::Image> bar(world.Find("Bar")->GetComponent<engine::Image>());
  std::vector<engine::Ref<engine::Text>> texts{
      world.Find("Percent")->GetComponent<engine::Text>(),
      world.Find("Percent 2")->GetComponent<engine::Text>()};
  std::vector<float> seen;
  while (bar) {
    world.Step(1.0 / 60.0);
    // The step may have been the one that changed the scene, so the bar is checked again before it
    // is read.
    if (!bar) break;
    seen.push_back(bar->fillAmount);
    for (const auto& text : texts)
      EXPECT_EQ(text->text, std::to_string(static_cast<int>(bar->fillAmount * 100 + 0.5f)) + "%");
  }
  // This also guards the reads of seen[1] and seen.back() below.
  ASSERT_GE(seen.size(), 4u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen.back(), seen[1]) << "the bar moved";
  EXPECT_LE(seen.back(), 0.9f);
}

TEST_F(StartUp, PercentTextsRoundAHalfUp) {
  SaveSystem::Save("LicenseAccept", 1);
  ASSERT_TRUE(scenes.LoadNow(0));
  // ShowProgress is called directly and the world is not stepped, so the running load cannot
  // change the text between a call and its check.
  MainLoader* loader = MainLoader::Instance();
  ASSERT_NE(loader, nullptr);
  engine::Text* text = world.Find("Percent 2")->GetComponent<engine::Text>();
  const struct {
    float progress;
    const char* shown;
  } cases[] = {
      {0.225f, "23%"},  // 22.5: round-half-even would show 22%
      {0.45f, "45%"},  {0.005f, "1%"}, {0.0f, "0%"}, {0.994f, "99%"}, {0.995f, "100%"},
  };
  for (const auto& c : cases) {
    loader->ShowProgress(c.progress);
    EXPECT_EQ(text->text, c.shown) << c.progress;
  }
}

TEST_F(StartUp, TheFirstMainHandlerSurvivesAndALaterOneRemovesItself) {
  SaveSystem::Save("LicenseAccept", 1);
  // Level 2 is chosen because it holds the second handler.
  SaveSystem::Save("saved_level", 2);
  PlayUntilLoaded();
  // One more frame is played after the scene change before the handlers are counted.
  world.Step(1.0 / 60.0);
  MainHandler* handler = MainHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->name(), "Main");
  // An object of the loading scene would go away with it; the surviving handler must have moved to
  // the persistent scene.
  EXPECT_EQ(handler->gameObject().scene(), &world.persistentScene());
  EXPECT_EQ(world.Find("Second Main"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<MainHandler>().size(), 1u);
}

TEST_F(StartUp, AppSetupTakesTheFrameRateFromItsConfig) {
  AppSetup::Init();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(StartUp, AppSetupStartsTheOneQuestTickerThatOutlivesSceneLoads) {
  SaveSystem::Save("LicenseAccept", 1);
  PlayUntilLoaded();
  // Init runs twice to show that a repeated call adds no second ticker. Both calls come after the
  // level has loaded, so outliving a load is checked by the scene the ticker belongs to.
  AppSetup::Init();
  AppSetup::Init();
  const auto tickers = engine::FindObjectsOfType<QuestsUpdater>();
  ASSERT_EQ(tickers.size(), 1u);
  EXPECT_EQ(tickers[0]->gameObject().name(), "Quests Updater");
  EXPECT_EQ(tickers[0]->gameObject().scene(), &world.persistentScene());
}

}  // namespace
}  // namespace flockguard::test
