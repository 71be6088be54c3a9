#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_database.h"
#include "game/skins/skin_data.h"
#include "game/skins/skins_manager.h"
#include "game/unlocks/visual_data.h"
#include "meta_fixture.h"

namespace flockguard::test {

// Three skin slots, each with a look in the themes "Day" (the start theme) and "Night":
// slot 0 Plain/PlainNight, slot 1 Cap/CapNight, slot 2 Crown/CrownNight. Slot 2 opens from
// the start unless a test writes its own SkinsConfig.
class SkinsTest : public MetaTest {
 protected:
  SkinsTest() {
    for (const char* name : {"Day", "Night"})
      Write(std::string("visuals/") + name + ".json", R"({"$type": "VisualData"})");
    Write("Resources/Configs/VisualConfig.json", R"({"$type": "VisualConfig",
      "_allVisualVatiantsInGame": [{"$asset": "visuals/Day.json"}, {"$asset": "visuals/Night.json"}],
      "_selectedFromStart": {"$asset": "visuals/Day.json"}})");
    std::string slots;
    for (const char* name : {"Plain", "Cap", "Crown"}) {
      const std::string skin = name;
      Write("skins/" + skin + ".json", R"({"$type": "SkinData"})");
      Write("skins/" + skin + "Night.json", R"({"$type": "SkinData"})");
      if (!slots.empty()) slots += ", ";
      slots += R"({"SkinVariantsByVisual": [
        {"Visual": {"$asset": "visuals/Day.json"}, "Skin": {"$asset": "skins/)" +
               skin + R"(.json"}},
        {"Visual": {"$asset": "visuals/Night.json"}, "Skin": {"$asset": "skins/)" +
               skin + R"(Night.json"}}]})";
    }
    slots_ = "[" + slots + "]";
    UseSkinsConfig(2);
    SkinsManager::Reset();
  }
  ~SkinsTest() override { SkinsManager::Reset(); }

  void UseSkinsConfig(int startIndex) {
    Write("Resources/Configs/SkinsConfig.json",
          R"({"$type": "SkinsConfig", "UnlockFromStartIndex": )" + std::to_string(startIndex) +
              R"(, "UnlockedSkinsByGameProgress": )" + slots_ + "}");
    // Assets loaded before are loaded again: keep none across this call.
    ObjectConfig<>::ClearCache();
    engine::AssetDatabase::Current().Clear();
  }

  std::shared_ptr<SkinData> Skin(const std::string& name) {
    return engine::AssetDatabase::Current().Load<SkinData>("skins/" + name + ".json");
  }
  std::shared_ptr<VisualData> Visual(const std::string& name) {
    return engine::AssetDatabase::Current().Load<VisualData>("visuals/" + name + ".json");
  }

  // A restart of the game: the store reopened, the skin store's memory gone.
  void Restart() {
    ReopenStore();
    SkinsManager::Reset();
  }

 private:
  std::string slots_;
};

}  // namespace flockguard::test
