// The banner that tells the player their progress cannot be saved, and the tries again behind it.
#include "game/app/store_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/json_scene_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/framework/object_config.h"
#include "game/persistence/save_system.h"
#include "tests/support/engine/log_capture.h"
#include "tests/support/engine/scratch_dir.h"
#include "tests/support/engine/store_faults.h"

namespace flockguard::test {
namespace {

// Ids tie the parts together: the notice's banner field refers to the Banner object and its
// message field to the Text component on it. The notice hangs under Main, so whatever carries Main
// over a scene change carries the banner too.
constexpr const char* kSceneWithTheNotice = R"({"scene": "Loading", "objects": [
  {"id": "main", "name": "Main", "components": [{"type": "MainHandler"}]},
  {"id": "notice", "name": "Store Notice", "parent": "main", "components": [
    {"type": "StoreNotice", "fields": {"banner": {"$ref": "banner"}, "message": {"$ref": "text"}}}]},
  {"id": "banner", "name": "Banner", "parent": "notice", "components": [
    {"type": "Text", "id": "text"}]}]})";

class StoreNoticeTest : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the asset database and scene manager exist
  // before their files do; nothing may be loaded until these writes are done. The configuration
  // cache is shared between tests and is cleared so that SaveConfig comes from this folder.
  StoreNoticeTest() {
    Write("Resources/Configs/SaveConfig.json",
          R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
    Write("scenes/Loading.json", kSceneWithTheNotice);
    Write("scenes/Level1.json", R"({"scene": "Level1", "objects": [{"name": "Thing"}]})");
    ObjectConfig<>::ClearCache();
  }
  // Runs before the members are destroyed, so Preferences lets go of the store while it still
  // exists.
  ~StoreNoticeTest() override {
    engine::Preferences::Use(nullptr);
    ObjectConfig<>::ClearCache();
  }

  void Write(const std::string& path, const std::string& text) {
    const auto contentFile = folder.path() / "content" / path;
    std::filesystem::create_directories(contentFile.parent_path());
    // The stream is a temporary: it closes at the end of the statement, so the text is on disk
    // before Write returns.
    std::ofstream(contentFile) << text;
  }

  // Opens the store, as the game's start does, and starts in the loading scene.
  void Start() {
    // The store is in use before the scene loads, so the notice meets it from its first frame. A
    // failed ASSERT leaves only Start, not the test, and banner then stays null.
    store = engine::PreferenceStore::Open(file);
    engine::Preferences::Use(store.get());
    ASSERT_TRUE(scenes.LoadNow(0));
    // Found by its parent: the banner is hidden from the start.
    const engine::GameObject* notice = world.Find("Store Notice");
    ASSERT_NE(notice, nullptr);
    const engine::Transform* found = notice->transform().Find("Banner");
    ASSERT_NE(found, nullptr);
    banner = &found->gameObject();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      world.Step(kFrame);
  }

  // A null banner counts as hidden. BannerText has no such check, so call it only once the banner
  // is known to exist.
  bool BannerShown() const { return banner && banner->activeInHierarchy(); }
  std::string BannerText() const { return banner->GetComponent<engine::Text>()->text; }

  // What a later start of the game finds in the file.
  std::int64_t StoredInt(const std::string& key) {
    // A second store on the same file sees what was written there, not what the first still holds
    // in memory; -1 means the key is absent.
    return engine::PreferenceStore::Open(file)->GetInt(key, -1);
  }

  static constexpr double kFrame = 1.0 / 60.0;
  // Frames enough for the store's next paced try.
  static constexpr int kFramesToNextTry =
      static_cast<int>(engine::PreferenceStore::kRetryInterval.count() / kFrame) + 2;

  // Members are destroyed in reverse order: the world goes before the store, and the folder
  // outlives everything that uses its files.
  engine::ScratchDir folder;
  std::filesystem::path file = folder.path() / "prefs" / "prefs.sqlite3";
  std::unique_ptr<engine::PreferenceStore> store;
  engine::World world;
  engine::AssetDatabase assets{folder.path() / "content"};
  engine::JsonSceneSource source{assets};
  engine::SceneManager scenes{world, source, {"scenes/Loading.json", "scenes/Level1.json"}};
  engine::Ref<engine::GameObject> banner;
  engine::LogCapture log;
};

TEST_F(StoreNoticeTest, ASaveTheDiskCannotTakeShowsTheBannerOverEverySceneUntilItIsWritten) {
  Start();
  Step();
  EXPECT_FALSE(BannerShown()) << "nothing to tell while the store writes";
  {
    // The fault lasts as long as this object, so the closing brace of the block is what lets
    // writes through again.
    engine::StoreFaults disk;
    disk.Inject(0, engine::StoreFaults::Then::Fail);
    SaveSystem::Save("saved_level", 4);
    Step();
    ASSERT_TRUE(BannerShown());
    EXPECT_NE(BannerText().find("The device is full"), std::string::npos) << BannerText();
    EXPECT_EQ(SaveSystem::Load("saved_level", 1), 4) << "the game goes on with the value";

    scenes.LoadScene(1);
    // Long enough for the scene change and for another paced try, which fails as well because the
    // fault is still in place.
    Step(kFramesToNextTry);
    ASSERT_EQ(world.activeScene().name(), "Level1");
    EXPECT_TRUE(BannerShown()) << "the banner outlives the loading scene";
    EXPECT_EQ(StoredInt("saved_level"), -1);
  }
  // The disk has room again: a paced try writes the value, and the banner goes.
  Step(kFramesToNextTry);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(StoredInt("saved_level"), 4);
}

TEST_F(StoreNoticeTest, AFailedSaveThatTheNextFrameWritesIsNotShown) {
  Start();
  {
    engine::StoreFaults disk;
    disk.Inject(0, engine::StoreFaults::Then::Fail);
    // The save's own write fails, but the fault ends before a frame runs, so the notice never sees
    // a failure that lasted.
    SaveSystem::Save("saved_level", 4);
  }
  // Shows that the write really failed; without this the hidden banner below would prove nothing.
  ASSERT_TRUE(store->HasUnsavedChanges());
  Step();
  EXPECT_FALSE(store->HasUnsavedChanges()) << "tried again at the next frame";
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(StoredInt("saved_level"), 4);
}

TEST_F(StoreNoticeTest, AStoreThatCannotBeOpenedShowsTheBannerFromTheFirstFrame) {
  // A directory at the file's path keeps the database from being opened. It stays empty, so one
  // plain remove can clear the path later.
  std::filesystem::create_directories(file);
  Start();
  Step();
  ASSERT_TRUE(BannerShown());
  EXPECT_NE(BannerText().find("progress cannot be saved right now"), std::string::npos)
      << BannerText();
  // There is no file to take this value yet; the store has to hold it until an open succeeds.
  SaveSystem::Save("LicenseAccept", 1);
  Step(kFramesToNextTry);
  EXPECT_TRUE(BannerShown());

  // The folder is gone: the held values reach the new file.
  std::filesystem::remove(file);
  Step(kFramesToNextTry);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(StoredInt("LicenseAccept"), 1);
}

}  // namespace
}  // namespace flockguard::test
