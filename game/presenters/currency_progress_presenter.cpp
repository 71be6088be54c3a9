/*
 * Turns a currency's count into a fraction of its start count for a float view, which Show and
 * Hide switch on and off.
 */
#include "game/presenters/currency_progress_presenter.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/currency.h"
#include "game/views/float_view.h"

namespace flockguard {

FG_DEFINE_TYPE(CurrencyProgressPresenter) {
  type.Field("_progressVisualizer", &CurrencyProgressPresenter::progressVisualizer_)
      .Method("Show", &CurrencyProgressPresenter::Show)
      .Method("Hide", &CurrencyProgressPresenter::Hide)
      .Method("OnGameStarted", &CurrencyProgressPresenter::OnGameStarted);
}

void CurrencyProgressPresenter::Show() {
  if (progressVisualizer_) progressVisualizer_->Enable();
}

void CurrencyProgressPresenter::Hide() {
  if (progressVisualizer_) progressVisualizer_->Disable();
}

void CurrencyProgressPresenter::OnGameStarted() {
  Show();
  Refresh();
}

void CurrencyProgressPresenter::OnCurrencyCountChanged(int count) {
  if (!progressVisualizer_) return;
  // The currency needs no null test here: the base's Refresh makes this call only when one is set.
  const int start = observableCurrency->startCount;
  // With a start count of 5, a count of 2 gives 0.4 and a count of 10 gives 2, as nothing clamps
  // it here. Without the casts, 2 / 5 would be cut to 0.
  progressVisualizer_->SetValue(start == 0 ? 0.f
                                           : static_cast<float>(count) / static_cast<float>(start));
}

}  // namespace flockguard
