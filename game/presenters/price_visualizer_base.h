#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/ui/ui_behaviour.h"

namespace flockguard {

class IPrice;

// One way of showing a price (a count of coins, a "free" label). Several sit side by side and
// each shows only the prices it can.
class PriceVisualizerBase : public UIBehaviour {
  FG_REFLECTED(PriceVisualizerBase, UIBehaviour)

 public:
  // `price` may be null: no price.
  virtual bool CanShowPrice(const IPrice* price) const = 0;
  virtual void Show(const IPrice* price, bool canBuy) = 0;

  // In list order: each visualizer that can show the price is made visible and shows it; the
  // others are hidden.
  static void ShowOnEach(const std::vector<engine::Ref<PriceVisualizerBase>>& visualizers,
                         const IPrice* price, bool canBuy);
};

}  // namespace flockguard
