/*
 * Writes each value straight to the target text, bypassing PrepareValue; without a target the
 * update does nothing.
 */
#include "game/views/direct_counter_view.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"

namespace flockguard {

FG_DEFINE_TYPE(DirectCounterView) {
  type.Field("_target", &DirectCounterView::target_);
}

void DirectCounterView::UpdateValue(int value) {
  if (target_) target_->text = std::to_string(value);
}

}  // namespace flockguard
