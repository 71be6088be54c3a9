#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/presenters/price_visualizer_base.h"

namespace flockguard {

class IPrice;

// A price on a product's card, told by its owner whether it can be paid; the economic screens and
// the shop both use it.
class PriceUI final : public engine::Behaviour {
  FG_REFLECTED(PriceUI, engine::Behaviour)

 public:
  void SetPrice(const IPrice* price, bool canBuy);

 private:
  std::vector<engine::Ref<PriceVisualizerBase>> prices_;
};

}  // namespace flockguard
