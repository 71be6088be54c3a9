#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/framework/dispose_container.h"

namespace flockguard {

class Currency;

// Shows a currency's count from its first frame on, and again at every change, read afresh from
// the currency each time.
class CurrencyPresenterBase : public engine::Behaviour {
  FG_REFLECTED(CurrencyPresenterBase, engine::Behaviour)

 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::shared_ptr<Currency> observableCurrency;

 protected:
  virtual void OnCurrencyCountChanged(int count) = 0;
  // Shows the count as it is now; nothing without a currency.
  void Refresh();

 private:
  DisposeContainer subscription_;
};

}  // namespace flockguard
