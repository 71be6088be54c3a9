/*
 * Writes the value it is given as text. FloatView has normalized it by then, so with the base
 * clamping a SetValue(5) reads as 1.
 */
#include "game/views/float_text_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"

namespace flockguard {

FG_DEFINE_TYPE(FloatTextView) {
  type.Field("_textComponent", &FloatTextView::textComponent_);
}

void FloatTextView::InternalSetValue(float value) {
  if (textComponent_) textComponent_->text = NumericFormat::Number(value);
}

}  // namespace flockguard
