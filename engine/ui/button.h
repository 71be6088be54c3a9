#pragma once

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace engine {

// Calls onClick when clicked while interactable.
class Button final : public Selectable, public IPointerClickHandler {
  FG_REFLECTED(Button, Selectable)

 public:
  CallbackList onClick;

  void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
