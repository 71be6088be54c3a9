/*
 * Passes each count that the base class reads from the currency on to a counter view, when one is
 * set.
 */
#include "game/presenters/currency_counter_presenter.h"

#include "engine/reflect/type_builder.h"
#include "game/views/counter_view_base.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyCounterPresenter) {
  type.Field("_counter", &CurrencyCounterPresenter::counter_);
}

void CurrencyCounterPresenter::OnCurrencyCountChanged(int count) {
  if (counter_) counter_->UpdateValue(count);
}

}  // namespace flockguard
