#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/meta/currency_price.h"
#include "game/presenters/price_visualizer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

// A currency price as its count through a format ("x25") beside the currency's icon, in one
// colour when it can be paid and another when it cannot.
class CurrencyPriceVisualizer final : public PriceVisualizer<CurrencyPrice> {
  FG_REFLECTED(CurrencyPriceVisualizer, PriceVisualizerBase)

 public:
  using PriceVisualizer::Show;

 protected:
  void Show(const CurrencyPrice& price, bool canBuy) override;

 private:
  engine::Ref<engine::Text> text_;
  std::string textFormat_ = "x{0}";
  engine::Ref<engine::Image> icon_;
  engine::Color canBuyColor_{1, 1, 1, 1};
  engine::Color cannotBuyColor_{1, 0, 0, 1};
};

}  // namespace flockguard
