/*
 * Connects a selectable item to its context. Select only forwards to the context, which raises
 * this item's callbacks in turn.
 */
#include "game/ui/selection_item.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/ui/selection_context.h"

namespace flockguard {

FG_DEFINE_TYPE(SelectionItem) {
  type.Field("Selected", &SelectionItem::selected)
      .Field("Deselected", &SelectionItem::deselected)
      .Field("_context", &SelectionItem::context_)
      .Method("Select", &SelectionItem::Select);
}

void SelectionItem::Awake() {
  UIBehaviour::Awake();
  // A context found in the hierarchy replaces the one set through the "_context" field, which is
  // kept only when the search finds none.
  if (auto* found = gameObject().GetComponentInParent<SelectionContext>(true)) context_ = found;
  if (!context_) engine::Log::Warning("у выбераемого айтема нету контекста");
}

void SelectionItem::Select() {
  if (context_) context_->Select(this);
}

}  // namespace flockguard
