/*
 * Checks a theme selection that is stored as a position in a configured list. The fixture writes
 * the theme assets and the configuration that names them, and the tests select through
 * VisualManager's static methods. They read back the theme's name, the stored integer or the
 * number of announcements. The last test has a VisualVariant in a small world follow the
 * selection.
 */
#include "game/unlocks/visual_manager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/persistence/save_system.h"
#include "game/unlocks/visual_config.h"
#include "game/unlocks/visual_data.h"
#include "game/unlocks/visual_variant.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

// Three listed themes; the start theme "Classic" is not listed.
class VisualManagerTest : public MetaTest {
 protected:
  VisualManagerTest() {
    for (const char* name : {"Classic", "Night", "Snow", "Desert"})
      Write(std::string("visuals/") + name + ".json", R"({"$type": "VisualData"})");
    Write("Resources/Configs/VisualConfig.json", R"({"$type": "VisualConfig",
      "_allVisualVatiantsInGame": [{"$asset": "visuals/Night.json"}, {"$asset": "visuals/Snow.json"},
                                   {"$asset": "visuals/Desert.json"}],
      "_selectedFromStart": {"$asset": "visuals/Classic.json"}})");
  }

  // Loads by the same path the configuration uses, so a listed theme can be found again in the
  // list.
  std::shared_ptr<VisualData> Visual(const std::string& name) {
    return engine::AssetDatabase::Current().Load<VisualData>("visuals/" + name + ".json");
  }
  std::string Selected() { return VisualManager::SelectedVisual()->Name(); }
};

TEST_F(VisualManagerTest, TheStartThemeHoldsUntilAChoiceAndAfterAShortenedList) {
  EXPECT_EQ(Selected(), "Classic");
  VisualManager::SetSelectedVisual(Visual("Desert"));
  // Desert is third in the list, so its position counted from 0 is 2.
  EXPECT_EQ(store->GetInt(VisualManager::kSelectedKey), 2);
  EXPECT_EQ(Selected(), "Desert");
  // A position beyond the list (it was shortened since) falls back to the start theme.
  for (int stored : {3, 40, -7}) {
    SCOPED_TRACE(stored);
    // Written past VisualManager, which would not store such a position; 3 is the first one beyond
    // the three entries.
    SaveSystem::Save(VisualManager::kSelectedKey, stored);
    EXPECT_EQ(Selected(), "Classic");
  }
}

TEST_F(VisualManagerTest, NextVisualStepsThroughTheListAndWraps) {
  // From the unlisted start theme the step counts from position 0.
  const std::vector<std::string> expected = {"Snow", "Desert", "Night", "Snow"};
  // Classic counts as 0, so the first step gives 0 + 1 = 1, Snow; after Desert at 2 the step wraps
  // to 0, Night.
  for (const std::string& name : expected) {
    VisualManager::NextVisual();
    EXPECT_EQ(Selected(), name);
  }
}

TEST_F(VisualManagerTest, AnUnlistedThemeIsRefusedAndNothingIsStoredOrAnnounced) {
  VisualManager::SetSelectedVisual(Visual("Snow"));
  int announced = 0;
  DisposeContainer token = VisualManager::OnChangeVisual().Add([&](const auto&) { ++announced; });
  try {
    VisualManager::SetSelectedVisual(Visual("Classic"));
    // Records the failure without leaving the test, so the checks of the stored theme still run.
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "виузал Classic не задан в конфигах как используемый в игре!");
  }
  EXPECT_EQ(Selected(), "Snow");
  EXPECT_EQ(announced, 0);
  // A listed theme does reach the handler, which shows that the zero above came from the refusal.
  VisualManager::SetSelectedVisual(Visual("Night"));
  EXPECT_EQ(announced, 1);
  // The handler refers to the local `announced`, so it must be detached before the test returns.
  token.Invoke();
}

TEST_F(VisualManagerTest, AVariantObjectIsActiveExactlyWhileItsThemeIsSelected) {
  engine::World world;
  engine::GameObject& night = engine::GameObject::Create("Night props");
  auto& variant = night.AddComponent<VisualVariant>();
  engine::GameObject::Create("Other");
  variant.visual = Visual("Night");
  world.Step(1.0 / 60);
  EXPECT_FALSE(night.activeSelf());
  VisualManager::SetSelectedVisual(Visual("Night"));
  // No world step lies between the selection and this check: the variant reacts to the change
  // itself, even while its object is inactive.
  EXPECT_TRUE(night.activeSelf());
  VisualManager::NextVisual();
  EXPECT_FALSE(night.activeSelf());
}

}  // namespace
}  // namespace flockguard::test
