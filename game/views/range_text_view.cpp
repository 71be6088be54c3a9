/*
 * Formats the pair with the separator between them into an optional text component; the base
 * class's SetValues calls this before it invokes the callbacks.
 */
#include "game/views/range_text_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"

namespace flockguard {

FG_DEFINE_TYPE(RangeTextView) {
  type.Field("_textComponent", &RangeTextView::textComponent_)
      .Field("_separator", &RangeTextView::separator_);
}

void RangeTextView::SetValuesInternal(int current, int limit) {
  if (textComponent_)
    textComponent_->text = NumericFormat::Composite("{0}{1}{2}", current, separator_, limit);
}

}  // namespace flockguard
