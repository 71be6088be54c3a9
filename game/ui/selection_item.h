#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "game/ui/ui_behaviour.h"

namespace flockguard {

class SelectionContext;

// One choice of a SelectionContext found on its own object or the nearest parent with one.
class SelectionItem final : public UIBehaviour {
  FG_REFLECTED(SelectionItem, UIBehaviour)

 public:
  void Awake() override;

  // Selects this item in its context; nothing without one.
  void Select();
  SelectionContext* Context() const { return context_.get(); }

  engine::CallbackList selected;
  engine::CallbackList deselected;

 private:
  engine::Ref<SelectionContext> context_;
};

}  // namespace flockguard
