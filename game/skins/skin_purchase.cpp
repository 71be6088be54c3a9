/*
 * Selects open skin slots and buys closed ones, with SkinsConfig supplying the slot and
 * SkinsManager keeping the open and selected state. The checks come before the transaction, so a
 * refused purchase never reaches the payment.
 */
#include "game/skins/skin_purchase.h"

#include "game/meta/i_price.h"
#include "game/persistence/save_system.h"
#include "game/skins/skin_data.h"
#include "game/skins/skin_info.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

bool SkinPurchase::TrySelect(int index) {
  if (SkinsConfig::Instance().Slot(index) == nullptr || !SkinsManager::IsSkinOpen(index))
    return false;
  SkinsManager::SetSelectedSkinIndex(index);
  return true;
}

bool SkinPurchase::TryBuy(int index) {
  const SkinInfo* slot = SkinsConfig::Instance().Slot(index);
  if (slot == nullptr) return false;
  if (SkinsManager::IsSkinOpen(index)) return TrySelect(index);
  if (!slot->ConditionsHold()) return false;
  // Holding the skin here keeps it alive while the raw price pointer into it is used.
  const std::shared_ptr<SkinData> skin = SkinsConfig::Instance().GetSkin(index);
  IPrice* price = skin ? skin->shopDefaultPrice.get() : nullptr;
  if (price == nullptr || !price->IsCanBuy()) return false;
  // It must be a named local, because a temporary would end before Buy runs.
  const SaveSystem::Transaction together;
  price->Buy();
  SkinsManager::OpenSkin(index);
  SkinsManager::SetSelectedSkinIndex(index);
  return true;
}

}  // namespace flockguard
