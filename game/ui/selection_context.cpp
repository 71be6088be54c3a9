/*
 * Moves the selection between items by raising their callbacks, the old item's `deselected` before
 * the new one's `selected`. Selecting the current item again raises both on it.
 */
#include "game/ui/selection_context.h"

#include "engine/reflect/type_builder.h"
#include "game/ui/selection_item.h"

namespace flockguard {

FG_DEFINE_TYPE(SelectionContext) {
  type.Field("PreviewSelected", &SelectionContext::previewSelected_)
      .Method("Select", &SelectionContext::Select)
      .Method("Deselect", &SelectionContext::Deselect);
}

void SelectionContext::Select(SelectionItem* item) {
  Deselect(previewSelected_.get());
  if (item != nullptr) item->selected.Invoke();
  // Stored last, so listeners of both callbacks still see the previous item in PreviewSelected.
  previewSelected_ = item;
}

void SelectionContext::Deselect(SelectionItem* item) {
  if (item != nullptr) item->deselected.Invoke();
}

}  // namespace flockguard
