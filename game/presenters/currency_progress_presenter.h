#pragma once

#include "engine/core/ref.h"
#include "game/presenters/currency_presenter_base.h"

namespace flockguard {

class FloatView;

// A currency's count as a share of its start count, on a float view: lives left, fuel.
class CurrencyProgressPresenter final : public CurrencyPresenterBase {
  FG_REFLECTED(CurrencyProgressPresenter, CurrencyPresenterBase)

 public:
  void Show();
  void Hide();
  // Shows the view with the count as it is now.
  void OnGameStarted();

 protected:
  // A currency that starts at 0 has no share to show: the view shows empty.
  void OnCurrencyCountChanged(int count) override;

 private:
  engine::Ref<FloatView> progressVisualizer_;
};

}  // namespace flockguard
