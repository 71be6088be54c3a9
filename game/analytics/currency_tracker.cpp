/*
 * Copies currency counts into VariableTracker. OnEnable subscribes to the currencies that are set,
 * Start reports the whole list, and OnDisable drops the subscriptions. Start and the change
 * handlers share Track, which builds the key and reads the current count.
 */
#include "game/analytics/currency_tracker.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/analytics/variable_tracker.h"
#include "game/meta/currency.h"

namespace flockguard {

// The nested record is registered under a name of its own.
using CurrencyTrackerData = CurrencyTracker::Data;

FG_DEFINE_TYPE(CurrencyTrackerData) {
  type.Field("Currency", &CurrencyTrackerData::currency)
      .Field("isUseCustomName", &CurrencyTrackerData::isUseCustomName)
      .Field("name", &CurrencyTrackerData::name);
}

FG_DEFINE_TYPE(CurrencyTracker) {
  type.Field("KeyPrefix", &CurrencyTracker::keyPrefix)
      .Field("Currencies", &CurrencyTracker::currencies);
}

void CurrencyTracker::OnEnable() {
  for (std::size_t index = 0; index < currencies.size(); ++index) {
    if (Currency* currency = currencies[index].currency.get()) {
      // Captures the index, not the entry, so Track looks the entry up when the change comes. The
      // list must therefore not shrink or be reordered while the component is enabled.
      AddTo(currency->CountChanged().Add([this, index](int) { Track(index); }), disposal_);
    }
  }
}

void CurrencyTracker::Start() {
  for (std::size_t index = 0; index < currencies.size(); ++index)
    Track(index);
}

void CurrencyTracker::OnDisable() {
  disposal_.Dispose();
}

void CurrencyTracker::Track(std::size_t index) {
  const Data& entry = currencies[index];
  if (entry.currency == nullptr) {
    engine::Log::Warning("CurrencyTracker on '{}': Currencies[{}] has no currency to track",
                         gameObject().name(), index);
    return;
  }
  // With the prefix "cur." and a currency named "Gold" the key is "cur.Gold"; a custom name takes
  // the place of "Gold" but keeps the prefix.
  const std::string key = keyPrefix + (entry.isUseCustomName ? entry.name : entry.currency->Name());
  VariableTracker::UpdateValue(key, entry.currency->Count());
}

}  // namespace flockguard
