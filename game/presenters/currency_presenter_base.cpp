/*
 * Links a currency to a subclass's display. Awake subscribes to the currency's changes, Start
 * shows the first count and OnDestroy invokes the stored subscription. Changes and the first
 * showing both go through Refresh.
 */
#include "game/presenters/currency_presenter_base.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/meta/currency.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyPresenterBase) {
  type.Field("ObservableCurrency", &CurrencyPresenterBase::observableCurrency);
}

void CurrencyPresenterBase::Awake() {
  if (!observableCurrency) {
    engine::Log::Warning("{} on \"{}\" has no ObservableCurrency; it shows nothing",
                         GetType().name(), gameObject().name());
    return;
  }
  const engine::Ref<CurrencyPresenterBase> self(this);
  // The count handed to the handler is ignored: Refresh reads the currency again.
  subscription_ = observableCurrency->CountChanged().Add([self](int) {
    if (self) self->Refresh();
  });
}

void CurrencyPresenterBase::Start() {
  Refresh();
}

void CurrencyPresenterBase::OnDestroy() {
  subscription_.Invoke();
}

void CurrencyPresenterBase::Refresh() {
  if (observableCurrency) OnCurrencyCountChanged(observableCurrency->Count());
}

}  // namespace flockguard
