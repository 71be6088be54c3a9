#include "game/meta/currency_reward.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/count_arithmetic.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyReward) {
  // The data name begins with U+0421, the Cyrillic capital Es; saved and designed rewards use it.
  type.Field("\u0421urrency", &CurrencyReward::currency).Field("Count", &CurrencyReward::count);
}

CurrencyReward::CurrencyReward(std::shared_ptr<Currency> given, int amount)
    : currency(std::move(given)), count(amount) {}

void CurrencyReward::TakeReward() {
  if (currency == nullptr) {
    if (!std::exchange(reportedMissingCurrency_, true))
      engine::Log::Warning("A currency reward of {} has no currency; nothing is given", count);
    return;
  }
  currency->SetCount(AddCounts(currency->Count(), count));
}

}  // namespace flockguard
