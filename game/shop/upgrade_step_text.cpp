/*
 * Rewrites a label every frame from the upgrade index and step count of a shop card's item.
 */
#include "game/shop/upgrade_step_text.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/shop/shop_item.h"
#include "game/shop/shop_item_ui.h"

namespace flockguard::shop {

FG_DEFINE_TYPE(UpgradeStepText) {
  type.Field("_card", &UpgradeStepText::card)
      .Field("_text", &UpgradeStepText::text)
      .Field("_format", &UpgradeStepText::format);
}

void UpgradeStepText::Update() {
  if (!card || !text || !card->item) return;
  const ShopItem& item = *card->item;
  // The index counts from 0 and the label from 1: index 1 of 4 steps gives "LEVEL 2/4".
  text->text = NumericFormat::Composite(format, item.CurrentUpgradeIndex() + 1,
                                        static_cast<int>(item.Upgrades().size()));
}

}  // namespace flockguard::shop
