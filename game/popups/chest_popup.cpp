#include "game/popups/chest_popup.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace flockguard {

FG_DEFINE_TYPE(ChestPopup) {
  type.Field("_keyCountText", &ChestPopup::_keyCountText)
      .Field("_coinsCountText", &ChestPopup::_coinsCountText)
      .Field("_addKeysCountText", &ChestPopup::_addKeysCountText)
      .Field("_nextButton", &ChestPopup::_nextButton)
      .Field("_adsButton", &ChestPopup::_adsButton)
      .Field("startKeysCount", &ChestPopup::startKeysCount)
      .Method("ADSAddKey", &ChestPopup::ADSAddKey)
      .Method("HandleChest", &ChestPopup::HandleChest)
      .Method("UpdateCOunter", &ChestPopup::UpdateCOunter);
}

void ChestPopup::ADSAddKey() {
  engine::Log::Info("Invoke ADS");
}

}  // namespace flockguard
