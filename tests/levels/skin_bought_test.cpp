// A skin bought with the coins of the first wins, played as shipped: from a fresh store, Level01
// to Level03 won by their replays, the skins popup opened from Level04's start popup, a coin skin
// bought, then Level04 won by its replay with every walker wearing it; the store keeps the skin
// opened and selected and the coins less its price, and so does a restart of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/preference_store.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/analytics/variable_tracker.h"
#include "game/skins/skin_wearer.h"
#include "game/skins/skins_manager.h"
#include "level_play.h"
#include "replay_manifest.h"

namespace flockguard::test::skin_bought_test {
namespace {

// The skin bought: the second of the shipped list, sold for coins.
constexpr int kSkin = 1;

nlohmann::json ShippedJson(const std::string& path) {
  return nlohmann::json::parse(std::ifstream(std::string(FG_CONTENT_DIR) + "/" + path));
}

std::string SkinFile() {
  const nlohmann::json config = ShippedJson("Resources/Configs/SkinsConfig.json");
  return config["UnlockedSkinsByGameProgress"][kSkin]["SkinVariantsByVisual"][0]["Skin"]["$asset"];
}

struct Stored {
  int coins = 0;
  nlohmann::json skins;  // the skin store's record; null when never written
  int savedLevel = 0;
};

Stored ReadStored(const std::filesystem::path& file) {
  const auto store = engine::PreferenceStore::Open(file);
  Stored stored;
  stored.coins = static_cast<int>(store->GetInt("Currency.Coins", 0));
  const std::string record = store->GetString(SkinsManager::kSavingKey);
  if (!record.empty()) stored.skins = nlohmann::json::parse(record);
  stored.savedLevel = static_cast<int>(store->GetInt("saved_level", 0));
  return stored;
}

// What the walkers of the active scene wear: for each, its body's material and its accessory's
// name ("" for none).
std::vector<std::string> WalkersWear() {
  std::vector<std::string> worn;
  for (const SkinWearer* wearer : engine::FindObjectsOfType<SkinWearer>()) {
    const engine::Renderer* body = wearer->body.empty() ? nullptr : wearer->body[0].get();
    const std::string material = body && body->sharedMaterial() ? body->sharedMaterial()->name : "";
    const engine::GameObject* accessory = wearer->Accessory();
    worn.push_back(material + " + " + (accessory ? accessory->name() : ""));
  }
  return worn;
}

class SkinBought : public ::testing::Test {
 protected:
  SkinBought() {
    for (const Replay& replay : LoadReplays())
      replays[replay.scene] = replay;
    const std::filesystem::path prefs = play.options.prefs;
    for (const auto& entry : std::filesystem::directory_iterator(prefs.parent_path())) {
      if (entry.path().filename().string().rfind(prefs.filename().string(), 0) == 0)
        std::filesystem::remove(entry.path());
    }
    EXPECT_TRUE(engine::PreferenceStore::Open(prefs)->SetInt("LicenseAccept", 1));
    const nlohmann::json skin = ShippedJson(SkinFile());
    price = skin["ShopDefaultPrice"]["Count"];
    // The accessory is named by its template's root, as a copy.
    accessory = ShippedJson(skin["Accessory"]["$asset"])["objects"][0]["name"].get<std::string>() +
                "(Clone)";
    material = ShippedJson(skin["BodyMaterial"]["$asset"])["name"];
  }

  // Each play is a run of the game of its own: what the game keeps in memory is gone.
  int Play(const std::string& scene, const std::string& input, long frames,
           const FrameObserver& afterFrame = {}) {
    VariableTracker::datas.clear();
    SkinsManager::Reset();
    play.options.inputScript = input;
    return play.Play(scene, frames, afterFrame);
  }

  void Win(const std::string& scene) {
    const Replay& replay = replays.at(scene);
    EXPECT_EQ(Play(scene, (kReplays / replay.winInput).string(), replay.winFrames), 0) << scene;
  }

  std::map<std::string, Replay> replays;
  LevelPlay play;
  int price = 0;
  std::string accessory;
  std::string material;
};

TEST_F(SkinBought, WithTheFirstWinsCoinsItIsWornInLevel04AndKeptAcrossARestart) {
  ASSERT_GT(price, 0) << SkinFile() << " is sold for coins";
  for (const char* scene : {"Level01", "Level02", "Level03"})
    Win(scene);
  const Stored won = ReadStored(play.options.prefs);
  ASSERT_EQ(won.savedLevel, 4) << "the three wins lead to Level04";
  ASSERT_GE(won.coins, price) << "the three wins pay for the skin";

  // On Level04's start popup: the skin button, the skin, "buy", then the close button.
  std::optional<std::string> shown;
  ASSERT_EQ(
      Play("Level04", (std::filesystem::path(FG_LEVEL_SCRIPTS_DIR) / "skin_buy.json").string(), 140,
           [&](long frame) {
             if (frame == 70)
               shown = PopupText("SkinsPopup",
                                 "Content/Panel/Skins Tab/Buy Button/Price/Coins Price/Count");
           }),
      0);
  EXPECT_EQ(shown, std::to_string(price)) << "the closed skin shows its price";
  const Stored bought = ReadStored(play.options.prefs);
  EXPECT_EQ(bought.coins, won.coins - price);
  EXPECT_EQ(bought.skins["OpenedIndexes"], (nlohmann::json{0, kSkin}));
  EXPECT_EQ(bought.skins["SelectedIndex"], kSkin);
  const std::string skin = material + " + " + accessory;
  // Level04 won by its replay, every walker wearing the skin all along.
  const Replay& level04 = replays.at("Level04");
  std::vector<std::string> notWearing;
  bool sawWalkers = false;
  ASSERT_EQ(Play("Level04", (kReplays / level04.winInput).string(), level04.winFrames,
                 [&](long) {
                   if (engine::SceneManager::GetActiveScene().name() != "Level04") return;
                   for (const std::string& worn : WalkersWear()) {
                     sawWalkers = true;
                     if (worn != skin) notWearing.push_back(worn);
                   }
                 }),
            0);
  EXPECT_TRUE(sawWalkers);
  EXPECT_TRUE(notWearing.empty()) << notWearing.front();
  const Stored after = ReadStored(play.options.prefs);
  EXPECT_EQ(after.savedLevel, 5) << "the skin changes the look, not the play: Level04 is won";
  int reward = 0;
  const nlohmann::json rewards = ShippedJson("Resources/Configs/WinRewardsConfig.json");
  for (const nlohmann::json& level : rewards["Levels"]) {
    if (level["Scene"] == "Level04") reward = level["Count"];
  }
  EXPECT_EQ(after.coins, bought.coins + reward)
      << "the win pays on top, the price is not taken again";
  EXPECT_EQ(after.skins, bought.skins);

  // A restart of the game: the next level's walkers wear it once play starts, and the store still
  // holds it all.
  std::string resumed;
  std::vector<std::string> wornAfterRestart;
  ASSERT_EQ(Play("", (std::filesystem::path(FG_LEVEL_SCRIPTS_DIR) / "start_tap.json").string(), 300,
                 [&](long) {
                   resumed = engine::SceneManager::GetActiveScene().name();
                   for (const std::string& worn : WalkersWear())
                     wornAfterRestart.push_back(worn);
                 }),
            0);
  EXPECT_EQ(resumed, "Level05");
  ASSERT_FALSE(wornAfterRestart.empty());
  for (const std::string& worn : wornAfterRestart)
    ASSERT_EQ(worn, skin);
  const Stored restarted = ReadStored(play.options.prefs);
  EXPECT_EQ(restarted.skins, bought.skins);
  EXPECT_EQ(restarted.coins, after.coins);
}

}  // namespace
}  // namespace flockguard::test::skin_bought_test
