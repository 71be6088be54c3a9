#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/presenters/price_visualizer_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

// The shop's way of showing a currency price: the bare count beside the currency's icon,
// coloured by whether it can be paid.
class ShopCurrencyPriceVisualizer final : public PriceVisualizerBase {
  FG_REFLECTED(ShopCurrencyPriceVisualizer, PriceVisualizerBase)

 public:
  bool CanShowPrice(const IPrice* price) const override;
  void Show(const IPrice* price, bool canBuy) override;

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::Image> icon_;
  engine::Color canBuyColor_{1, 1, 1, 1};
  engine::Color cannotBuyColor_{1, 0, 0, 1};
};

}  // namespace flockguard
