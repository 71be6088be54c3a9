/*
 * Lowers a count to maxCount before the base class stores it: with a maximum of 100, setting 130
 * passes on 100.
 */
#include "game/meta/limited_currency.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(LimitedCurrency) {
  type.Field("MaxCount", &LimitedCurrency::maxCount);
}

void LimitedCurrency::SetCount(int value) {
  Currency::SetCount(std::min(value, maxCount));
}

}  // namespace flockguard
