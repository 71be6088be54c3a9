/*
 * Buys an item and answers with vibration and sound, both only after the item's own TryBuy has
 * succeeded.
 */
#include "game/shop/shop_handler.h"

#include "game/audio/sound_player.h"
#include "game/audio/vibration.h"
#include "game/shop/shop_item.h"

namespace flockguard {

bool ShopHandler::TryBuy(ShopItem& item) {
  if (!item.TryBuy()) return false;
  Vibration::VibratePeek();
  SoundPlayer::PlaySoundFx("Upgrade_Successful");
  return true;
}

}  // namespace flockguard
