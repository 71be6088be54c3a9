/*
 * Keeps one card of the shop selected. Start restores the choice from the items' selectors; Select
 * moves it by letting the old card go, taking the new one and remembering it in previewSelected_
 * for the next change.
 */
#include "game/shop/selection_context.h"

#include "engine/reflect/type_builder.h"
#include "game/shop/shop_item.h"
#include "game/shop/shop_item_ui.h"
#include "game/ui/ui_behaviour.h"
#include "game/unlocks/i_selected.h"

namespace flockguard::shop {
namespace {

ISelected* SelectorOf(const ShopItemUI& view) {
  return view.item ? view.item->selected.get() : nullptr;
}

void ShowMark(const ShopItemUI& view, bool shown) {
  if (UIBehaviour* mark = view.selection.get()) mark->SetActive(shown);
}

}  // namespace

FG_DEFINE_TYPE_NAMED(SelectionContext, "shop::SelectionContext") {
  type.Field("Context", &SelectionContext::context).Method("Select", &SelectionContext::Select);
}

void SelectionContext::Start() {
  for (const engine::Ref<ShopItemUI>& view : context) {
    if (!view) continue;
    const ISelected* selector = SelectorOf(*view);
    if (selector != nullptr && selector->IsSelected()) {
      // If several selectors say they are selected, the last in the list stays, as each Select
      // lets go of the one before.
      Select(view.get());
    } else {
      ShowMark(*view, false);
    }
  }
}

void SelectionContext::Select(ShopItemUI* view) {
  // The old card goes first, so choosing the same card again still ends with it selected. A null
  // view just clears the choice.
  if (ShopItemUI* previous = previewSelected_.get()) {
    if (ISelected* selector = SelectorOf(*previous)) selector->Deselect();
    ShowMark(*previous, false);
  }
  if (view != nullptr) {
    if (ISelected* selector = SelectorOf(*view)) selector->Select();
    ShowMark(*view, true);
  }
  previewSelected_ = view;
}

}  // namespace flockguard::shop
