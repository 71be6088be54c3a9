#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/presenters/price_visualizer_base.h"

namespace flockguard {

class IPrice;

// Shows a price on whichever of its visualizers can show it.
class PricePresentor final : public engine::Behaviour {
  FG_REFLECTED(PricePresentor, engine::Behaviour)

 public:
  // Coloured by whether the price can be paid now.
  void UpdateView(const IPrice* price);
  void UpdateView(const IPrice* price, bool canBuy);

 private:
  std::vector<engine::Ref<PriceVisualizerBase>> prices_;
};

}  // namespace flockguard
