#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace flockguard {

class PricePresentor;

// The skins popup's one button, telling what a press does with the skin in view: "select" or
// "selected" for an opened skin; for a closed one its price (red while it cannot be paid), or,
// while the skin's conditions do not hold, what opens it.
class SkinSelectionButtonPresentor final : public engine::Behaviour {
  FG_REFLECTED(SkinSelectionButtonPresentor, engine::Behaviour)

 public:
  void UpdateView(int skinIndex);

  engine::Ref<engine::Text> text;
  engine::Ref<PricePresentor> price;
  std::string selectText = "SELECT";
  std::string selectedText = "SELECTED";
};

}  // namespace flockguard
