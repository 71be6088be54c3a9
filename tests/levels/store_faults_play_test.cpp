// The shipped game played headless while its store cannot write its file: it plays on, and the
// banner over every scene tells the player that progress cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/text.h"
#include "level_play.h"
#include "tests/support/engine/store_faults.h"

namespace flockguard::test {
namespace {

// The banner's text while it shows; nothing while it is hidden.
std::optional<std::string> BannerShown() {
  const engine::GameObject* notice = engine::World::Current().Find("Store Notice");
  // The banner is looked up through the notice's own transform, so an object named "Banner"
  // elsewhere in the scene is not mistaken for it.
  const engine::Transform* banner = notice ? notice->transform().Find("Banner") : nullptr;
  // A missing notice, a missing banner and an inactive one all read as hidden. Asking for the
  // state in the hierarchy also covers a banner whose parent is switched off.
  if (banner == nullptr || !banner->gameObject().activeInHierarchy()) return std::nullopt;
  const auto* text = banner->gameObject().GetComponentInChildren<engine::Text>();
  // A visible banner without a Text still counts as shown, so it fails the check on the words and
  // not the check on showing.
  return text ? text->text : "(no text)";
}

TEST(StoreFaultsPlay, TheGamePlaysOnAndTheBannerShowsInEveryScene) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& prefs)> fault;
    bool fullDisk;
    const char* lastScene;
    const char* words;
  };
  const Case cases[] = {
      {"a folder where the store's file should be",
       [](const std::filesystem::path& prefs) { std::filesystem::create_directories(prefs); },
       false, "Loading", "progress cannot be saved right now"},
      {"a disk that fills up once the player has agreed to the terms",
       [](const std::filesystem::path& prefs) {
         // This write has to succeed, so it runs before StoreFaults is installed below.
         ASSERT_TRUE(engine::PreferenceStore::Open(prefs)->SetInt("LicenseAccept", 1));
       },
       true, "Level01", "The device is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelPlay play;
    c.fault(play.options.prefs);
    std::optional<engine::StoreFaults> disk;
    if (c.fullDisk) {
      // Declared after `play` and so destroyed before it at the end of each round, which gives the
      // next case SQLite's real calls again.
      disk.emplace();
      // With no steps let through, the very next write already fails with ENOSPC, while removals
      // still work.
      disk->Inject(0, engine::StoreFaults::Then::Fail);
    }
    long firstShown = 0;
    std::optional<std::string> shown;
    std::string scene;
    ASSERT_EQ(play.Play("", 240,
                        [&](long frame) {
                          // Overwritten on each call, so after Play both hold what the last
                          // watched frame showed; a banner that appeared and went away again fails
                          // the test.
                          shown = BannerShown();
                          scene = engine::SceneManager::GetActiveScene().name();
                          if (shown && firstShown == 0) firstShown = frame;
                        }),
              0);
    EXPECT_EQ(scene, c.lastScene);
    ASSERT_TRUE(shown) << "shown first at frame " << firstShown;
    EXPECT_NE(shown->find(c.words), std::string::npos) << *shown;
  }
}

}  // namespace
}  // namespace flockguard::test
