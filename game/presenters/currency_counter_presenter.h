#pragma once

#include "engine/core/ref.h"
#include "game/presenters/currency_presenter_base.h"

namespace flockguard {

class CounterViewBase;

// A currency's count on a counter: a coin counter that rolls when coins come in.
class CurrencyCounterPresenter final : public CurrencyPresenterBase {
  FG_REFLECTED(CurrencyCounterPresenter, CurrencyPresenterBase)

 protected:
  void OnCurrencyCountChanged(int count) override;

 private:
  engine::Ref<CounterViewBase> counter_;
};

}  // namespace flockguard
