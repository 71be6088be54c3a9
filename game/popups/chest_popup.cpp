/*
 * Makes the chest room's fields and methods reachable by name; of the methods only ADSAddKey does
 * anything, and that is one log line.
 */
#include "game/popups/chest_popup.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace flockguard {

FG_DEFINE_TYPE(ChestPopup) {
  // The registered strings are independent of the member names: renaming keyCountText in the class
  // leaves "_keyCountText" valid for whatever looks it up.
  type.Field("_keyCountText", &ChestPopup::keyCountText)
      .Field("_coinsCountText", &ChestPopup::coinsCountText)
      .Field("_addKeysCountText", &ChestPopup::addKeysCountText)
      .Field("_nextButton", &ChestPopup::nextButton)
      .Field("_adsButton", &ChestPopup::adsButton)
      .Field("startKeysCount", &ChestPopup::startKeysCount)
      .Method("ADSAddKey", &ChestPopup::ADSAddKey)
      .Method("HandleChest", &ChestPopup::HandleChest)
      .Method("UpdateCOunter", &ChestPopup::UpdateCOunter);
}

void ChestPopup::ADSAddKey() {
  engine::Log::Info("Invoke ADS");
}

}  // namespace flockguard
