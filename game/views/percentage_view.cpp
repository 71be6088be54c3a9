/*
 * Writes the value times 100, followed by the postfix, into an optional text component.
 */
#include "game/views/percentage_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"

namespace flockguard {

FG_DEFINE_TYPE(PercentageView) {
  type.Field("_textComponent", &PercentageView::textComponent_)
      .Field("_postfix", &PercentageView::postfix_);
}

void PercentageView::InternalSetValue(float value) {
  // Nothing is rounded before formatting: 0.125 is passed on as 12.5.
  if (textComponent_)
    textComponent_->text = NumericFormat::Composite("{0}{1}", value * 100, postfix_);
}

}  // namespace flockguard
