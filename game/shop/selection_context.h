#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard::shop {

class ShopItemUI;

// Keeps one shop card chosen, with its item's selector (the skin it puts on) and its mark.
class SelectionContext final : public engine::Behaviour {
  FG_REFLECTED(SelectionContext, engine::Behaviour)

 public:
  // Chooses the card whose item's selector says it is selected; the other marks are hidden.
  void Start() override;

  // Deselects the card chosen before (its selector and its mark), then selects `view`'s.
  void Select(ShopItemUI* view);
  ShopItemUI* PreviewSelected() const { return previewSelected_.get(); }

  std::vector<engine::Ref<ShopItemUI>> context;

 private:
  engine::Ref<ShopItemUI> previewSelected_;
};

}  // namespace flockguard::shop
