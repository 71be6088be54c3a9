#pragma once

#include "game/presenters/price_visualizer_base.h"

namespace flockguard {

// The "free" label: shown for no price and for a Free one, by its own visibility alone.
class FreePriceVisualizer final : public PriceVisualizerBase {
  FG_REFLECTED(FreePriceVisualizer, PriceVisualizerBase)

 public:
  bool CanShowPrice(const IPrice* price) const override;
  void Show(const IPrice*, bool) override {}
};

}  // namespace flockguard
