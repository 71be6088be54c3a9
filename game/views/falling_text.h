#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace flockguard {

// The floating text a FallingCounter spawns for each change: it shows its text and fades out
// through an animation state.
class FallingText final : public engine::Behaviour {
  FG_REFLECTED(FallingText, engine::Behaviour)

 public:
  // Sets the text and its colour and plays the fade state from its start.
  void Show(const std::string& text, const engine::Color& color);

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Animator> animator_;
  std::string stateName_ = "text_fade";
};

}  // namespace flockguard
