#pragma once

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace engine {
class Text;
}

namespace flockguard {

// The chest room (a placeholder: keys and chests are not part of the game yet).
//
// Fields: "_keyCountText", "_coinsCountText", "_addKeysCountText", "_nextButton", "_adsButton",
// "startKeysCount". Methods: "ADSAddKey", "HandleChest", "UpdateCOunter".
class ChestPopup final : public Popup {
  FG_REFLECTED(ChestPopup, Popup)

 public:
  // Logs "Invoke ADS".
  void ADSAddKey();
  void HandleChest() {}
  void UpdateCOunter() {}

  engine::Ref<engine::Text> _keyCountText;
  engine::Ref<engine::Text> _coinsCountText;
  engine::Ref<engine::Text> _addKeysCountText;
  engine::Ref<engine::GameObject> _nextButton;
  engine::Ref<engine::GameObject> _adsButton;
  double startKeysCount = 0;

 protected:
  void OnAwake() override {}
  void OnStart() override {}
};

}  // namespace flockguard
