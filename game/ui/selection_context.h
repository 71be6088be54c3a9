#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

class SelectionItem;

// Keeps one of its items selected: selecting another deselects the previous one.
class SelectionContext final : public engine::Behaviour {
  FG_REFLECTED(SelectionContext, engine::Behaviour)

 public:
  // Deselects the selected item, raises `item`'s `selected` and makes it the selected one.
  void Select(SelectionItem* item);
  // Raises `item`'s `deselected`; nothing for a null item.
  void Deselect(SelectionItem* item);

  SelectionItem* PreviewSelected() const { return previewSelected_.get(); }

 private:
  engine::Ref<SelectionItem> previewSelected_;
};

}  // namespace flockguard
