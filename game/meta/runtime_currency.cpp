/*
 * Keeps a currency's count in memory in place of the store, taking startCount at the first use;
 * later changes to startCount have no effect.
 */
#include "game/meta/runtime_currency.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/count_arithmetic.h"

namespace flockguard {

FG_DEFINE_TYPE(RuntimeCurrency) {}

int RuntimeCurrency::Count() const {
  if (!count_) count_ = startCount;
  return *count_;
}

void RuntimeCurrency::SetCount(int value) {
  // Read before the write, because the event needs the old count: going from 10 to 4 reports -6.
  const int before = Count();
  count_ = value;
  InvokeCountChangeEvent(SubtractCounts(value, before));
}

}  // namespace flockguard
