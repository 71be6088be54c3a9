/*
 * Puts a text and colour on screen and starts the animation that fades them. The text and the
 * animator are each optional: a missing one skips its part only.
 */
#include "game/views/falling_text.h"

#include "engine/anim/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace flockguard {

FG_DEFINE_TYPE(FallingText) {
  type.Field("_text", &FallingText::text_)
      .Field("_animator", &FallingText::animator_)
      .Field("_stateName", &FallingText::stateName_);
}

void FallingText::Show(const std::string& text, const engine::Color& color) {
  if (text_) {
    text_->text = text;
    text_->color = color;
  }
  if (animator_) animator_->Play(stateName_, 0, 0);
}

}  // namespace flockguard
