#pragma once

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The chest room (a placeholder: keys and chests are not part of the game yet).
class ChestPopup final : public Popup {
  FG_REFLECTED(ChestPopup, Popup)

 public:
  // Logs "Invoke ADS".
  void ADSAddKey();
  void HandleChest() {}
  void UpdateCOunter() {}

  engine::Ref<engine::Text> keyCountText;
  engine::Ref<engine::Text> coinsCountText;
  engine::Ref<engine::Text> addKeysCountText;
  engine::Ref<engine::GameObject> nextButton;
  engine::Ref<engine::GameObject> adsButton;
  double startKeysCount = 0;

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

}  // namespace flockguard
