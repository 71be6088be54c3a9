/*
 * Checks the feature switches of the meta game configuration by writing a JSON file for each case,
 * loading it afresh and comparing three switches. Turning the main switch off turns off the others
 * too, even one set to true in the file.
 */
#include "game/meta/meta_game_config.h"

#include "meta_fixture.h"

namespace flockguard::test {
namespace {

using MetaGameConfigTest = MetaTest;

struct SwitchCase {
  const char* json;
  bool quests;
  bool stickyFactor;
  bool skinsShop;
};

TEST_F(MetaGameConfigTest, TheMetaGameSwitchGatesEveryOtherSwitch) {
  const SwitchCase cases[] = {
      // A new asset: quests and skins on, the sticky factor off.
      {R"({"$type": "MetaGameConfig"})", true, false, true},
      {R"({"$type": "MetaGameConfig", "_enableStickyFactor": true})", true, true, true},
      {R"({"$type": "MetaGameConfig", "EnableMetaGame": false, "_enableStickyFactor": true})",
       false, false, false},
      {R"({"$type": "MetaGameConfig", "_enableQuests": false, "_enableSkinsShop": false})", false,
       false, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.json);
    Write("Resources/Configs/MetaGameConfig.json", c.json);
    // The configuration and the asset database each keep what they have loaded. Both are emptied
    // after the write, or a later case could be answered from the file of an earlier one.
    ObjectConfig<>::ClearCache();
    engine::AssetDatabase::Current().Clear();
    const MetaGameConfig& config = MetaGameConfig::Instance();
    EXPECT_EQ(config.EnableQuests(), c.quests);
    EXPECT_EQ(config.EnableStickyFactor(), c.stickyFactor);
    EXPECT_EQ(config.EnableSkinsShop(), c.skinsShop);
  }
}

}  // namespace
}  // namespace flockguard::test
