#include "game/ui/selection_item.h"

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/ui/selection_context.h"

namespace flockguard {

FG_DEFINE_TYPE(SelectionItem) {
  type.Field("Selected", &SelectionItem::Selected)
      .Field("Deselected", &SelectionItem::Deselected)
      .Field("_context", &SelectionItem::_context)
      .Method("Select", &SelectionItem::Select);
}

void SelectionItem::Awake() {
  UIBehaviour::Awake();
  if (auto* found = gameObject().GetComponentInParent<SelectionContext>(true)) _context = found;
  if (!_context) engine::Log::Warning("у выбераемого айтема нету контекста");
}

void SelectionItem::Select() {
  if (_context) _context->Select(this);
}

}  // namespace flockguard
