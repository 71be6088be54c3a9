#pragma once

#include "game/meta/i_price.h"
#include "game/presenters/price_visualizer_base.h"

namespace flockguard {

// A visualizer of one kind of price T: other kinds, and no price, are not for it.
template <typename T>
class PriceVisualizer : public PriceVisualizerBase {
 public:
  bool CanShowPrice(const IPrice* price) const final {
    const auto* typed = dynamic_cast<const T*>(price);
    return typed != nullptr && CanShowPrice(*typed);
  }
  void Show(const IPrice* price, bool canBuy) final {
    if (const auto* typed = dynamic_cast<const T*>(price)) Show(*typed, canBuy);
  }

 protected:
  virtual bool CanShowPrice(const T&) const { return true; }
  virtual void Show(const T& price, bool canBuy) = 0;
};

}  // namespace flockguard
