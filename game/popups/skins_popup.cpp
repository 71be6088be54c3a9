#include "game/popups/skins_popup.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "game/skins/skin_purchase.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinsPopup) {
  type.Field("_skinsCountInPage", &SkinsPopup::skinsCountInPage)
      .Method("BuyButton", &SkinsPopup::BuyButton)
      .Check([](const SkinsPopup& popup) {
        return popup.skinsCountInPage > 0
                   ? std::string()
                   : "a skins page must hold at least one skin: set \"_skinsCountInPage\" above 0";
      });
}

int SkinsPopup::PageCount(int skinCount) const {
  return (skinCount + skinsCountInPage - 1) / skinsCountInPage;
}

int SkinsPopup::PageOf(int skinIndex) const {
  return skinIndex / skinsCountInPage;
}

void SkinsPopup::OnStart() {
  skinInView_ = SkinsManager::SelectedSkinIndex();
}

void SkinsPopup::ShowSkin(int skinIndex) {
  skinInView_ = skinIndex;
  SkinPurchase::TrySelect(skinIndex);
}

bool SkinsPopup::BuyButton() {
  return SkinPurchase::TryBuy(skinInView_);
}

}  // namespace flockguard
