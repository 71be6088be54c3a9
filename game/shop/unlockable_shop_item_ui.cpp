/*
 * Reports an item's lock state to the derived card through one of two hooks each time the card is
 * enabled.
 */
#include "game/shop/unlockable_shop_item_ui.h"

#include "engine/reflect/type_builder.h"
#include "game/shop/shop_item.h"

namespace flockguard::shop {

FG_DEFINE_TYPE(UnlockableShopItemUI) {
  type.Field("AttachedItem", &UnlockableShopItemUI::attachedItem);
}

void UnlockableShopItemUI::OnEnable() {
  if (!attachedItem) return;
  if (attachedItem->IsUnlocked()) {
    OnUnlockedEnable();
  } else {
    OnLocked();
  }
}

void UnlockableShopItemUI::Start() {
  // The pointer looks into the item itself, so it needs that item kept alive.
  if (attachedItem) product_ = &attachedItem->product;
}

}  // namespace flockguard::shop
