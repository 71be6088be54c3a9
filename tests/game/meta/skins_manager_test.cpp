/*
 * Exercises SkinsManager, which keeps opened slots, progress and selection in one record under the
 * key "Skins", and the slot lookups of SkinsConfig. The manager also holds the record in memory,
 * so the tests read or edit the store directly and use Reset or Restart to make it load again.
 */
#include "game/skins/skins_manager.h"

#include <vector>

#include "game/persistence/save_system.h"
#include "game/skins/skins_config.h"
#include "game/unlocks/visual_manager.h"
#include "skins_fixture.h"

namespace flockguard::test {
namespace {

using SkinsManagerTest = SkinsTest;

TEST_F(SkinsManagerTest, TheFirstAccessStoresTheStartSkinOpenedAndSelected) {
  // Has to come before any call to SkinsManager, since the first access writes the record.
  EXPECT_FALSE(SaveSystem::HasKey("Skins"));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
  EXPECT_FALSE(SkinsManager::IsSkinOpen(0));
  const SkinsSaveData stored = SaveSystem::Load("Skins", SkinsSaveData{});
  EXPECT_EQ(stored.OpenedIndexes, std::vector<int>{2});
  EXPECT_EQ(stored.NextItemProgress, 0);
  EXPECT_EQ(stored.SelectedIndex, 2);
  EXPECT_EQ(SkinsManager::SelectedSkin(), Skin("Crown"));
}

TEST_F(SkinsManagerTest, OpeningTwiceAddsTheSkinOnceAndDoesNotSelectIt) {
  SkinsManager::OpenSkin(5);
  const std::string once = store->GetString("Skins");
  SaveSystem::DeleteKey("Skins");  // a second write would put it back
  SkinsManager::OpenSkin(5);
  EXPECT_FALSE(SaveSystem::HasKey("Skins"));
  // Puts the deleted record back by hand, so that the restart finds slots 2 and 5 opened.
  SaveSystem::SaveRaw("Skins", once);
  Restart();
  EXPECT_TRUE(SkinsManager::IsSkinOpen(5));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  EXPECT_EQ(SaveSystem::Load("Skins", SkinsSaveData{}).OpenedIndexes, (std::vector<int>{2, 5}));
}

struct AllOpenedCase {
  std::vector<int> opened;  // after the start skin 2
  int skinCount;
  bool allOpened;
};

// Only the number of opened indexes counts, not which they are. With the start skin 2, {5, 0}
// makes three of 3 although there is no slot 5, {5} makes two of 3, and {5, 0, 7} makes four,
// which passes too.
TEST_F(SkinsManagerTest, AllAreOpenedWhenAsManyAreOpenedAsThereAreSkins) {
  const AllOpenedCase cases[] = {
      {{5, 0}, 3, true},
      {{5}, 3, false},
      {{}, 1, true},
      {{5, 0, 7}, 3, true},
  };
  for (const AllOpenedCase& c : cases) {
    SCOPED_TRACE(c.skinCount);
    SaveSystem::DeleteAll();
    // Without this the manager would still hold the previous case's list after the store is
    // emptied.
    SkinsManager::Reset();
    for (int index : c.opened)
      SkinsManager::OpenSkin(index);
    EXPECT_EQ(SkinsManager::IsAllSkinOpened(c.skinCount), c.allOpened);
  }
  // A record stored without a list has nothing opened.
  SaveSystem::SaveRaw("Skins", R"({"NextItemProgress": 0, "SelectedIndex": 0})");
  SkinsManager::Reset();
  // Even zero skins are not all opened when the record has no list, so this is not a plain
  // comparison of 0 with 0.
  EXPECT_FALSE(SkinsManager::IsAllSkinOpened(0));
  EXPECT_FALSE(SkinsManager::IsSkinOpen(2));
}

TEST_F(SkinsManagerTest, SelectingStoresAnyIndexAndListenersHearTheSkin) {
  // No listener: the index is stored without asking SkinsConfig (which has no slot 4).
  SkinsManager::SetSelectedSkinIndex(4);
  EXPECT_EQ(SaveSystem::Load("Skins", SkinsSaveData{}).SelectedIndex, 4);

  std::vector<std::shared_ptr<SkinData>> heard;
  DisposeContainer token =
      SkinsManager::SelectedSkinChange().Add([&](const auto& skin) { heard.push_back(skin); });
  SkinsManager::SetSelectedSkinIndex(1);
  VisualManager::SetSelectedVisual(Visual("Night"));
  SkinsManager::SetSelectedSkinIndex(0);
  // Slot 1 is heard as Cap under Day. The change of theme adds no entry of its own, but slot 0
  // chosen after it is heard as PlainNight.
  EXPECT_EQ(heard, (std::vector<std::shared_ptr<SkinData>>{Skin("Cap"), Skin("PlainNight")}));
  token.Invoke();

  SkinsManager::SetNextSkinProgress(0.25f);
  Restart();
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0);
  // 0.25 has an exact binary form, so comparing for equality holds after the trip through the
  // store.
  EXPECT_EQ(SkinsManager::NextSkinProgress(), 0.25f);
}

TEST_F(SkinsManagerTest, TheLookupsFindSlotsByAnyThemesSkinAndNameWhatIsMissing) {
  const SkinsConfig& config = SkinsConfig::Instance();
  EXPECT_EQ(config.GetSkinIndex(*Skin("Cap")), 1);
  EXPECT_EQ(config.GetSkinIndex(*Skin("CrownNight")), 2);
  EXPECT_EQ(config.GetSkin(0, Visual("Night").get()), Skin("PlainNight"));
  EXPECT_EQ(config.GetAllSkins(Visual("Day").get()),
            (std::vector<std::shared_ptr<SkinData>>{Skin("Plain"), Skin("Cap"), Skin("Crown")}));

  // Both files load, but no slot mentions them, so the errors below come from the lookup and not
  // from loading.
  Write("skins/Scarf.json", R"({"$type": "SkinData"})");
  Write("visuals/Snow.json", R"({"$type": "VisualData"})");
  try {
    config.GetSkinIndex(*Skin("Scarf"));
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Skin not found: Scarf");
  }
  try {
    config.GetSkin(1, Visual("Snow").get());
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Visual not found: Snow");
  }
  EXPECT_THROW(config.GetSkin(3, Visual("Day").get()), std::out_of_range);
}

}  // namespace
}  // namespace flockguard::test
