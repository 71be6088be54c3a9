/*
 * Works out one label and one price flag for a skin index, then applies both to the widgets. An
 * opened skin is tested first, so its unlock conditions no longer matter; an index without a slot
 * that is not open gets an empty label and no price.
 */
#include "game/popups/skin_selection_button_presentor.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/presenters/price_presentor.h"
#include "game/skins/skin_data.h"
#include "game/skins/skin_info.h"
#include "game/skins/skins_config.h"
#include "game/skins/skins_manager.h"

namespace flockguard {

FG_DEFINE_TYPE(SkinSelectionButtonPresentor) {
  type.Field("_text", &SkinSelectionButtonPresentor::text)
      .Field("_price", &SkinSelectionButtonPresentor::price)
      .Field("_selectText", &SkinSelectionButtonPresentor::selectText)
      .Field("_selectedText", &SkinSelectionButtonPresentor::selectedText);
}

void SkinSelectionButtonPresentor::UpdateView(int skinIndex) {
  const SkinInfo* slot = SkinsConfig::Instance().Slot(skinIndex);
  std::string label;
  bool showPrice = false;
  if (SkinsManager::IsSkinOpen(skinIndex)) {
    label = skinIndex == SkinsManager::SelectedSkinIndex() ? selectedText : selectText;
  } else if (slot != nullptr && !slot->ConditionsHold()) {
    label = slot->UnlockHint;
  } else if (slot != nullptr) {
    showPrice = true;
  }
  if (text) text->text = label;
  if (!price) return;
  // Set on each update, so a price shown for the previous skin disappears when the new one needs
  // none.
  price->gameObject().SetActive(showPrice);
  if (showPrice)
    price->UpdateView(SkinsConfig::Instance().GetSkin(skinIndex)->shopDefaultPrice.get());
}

}  // namespace flockguard
