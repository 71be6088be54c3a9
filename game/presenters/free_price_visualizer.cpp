/*
 * Claims a null price or a `Free` one by a runtime type test; for others ShowOnEach hides it.
 */
#include "game/presenters/free_price_visualizer.h"

#include "engine/reflect/type_builder.h"
#include "game/meta/free.h"

namespace flockguard {

FG_DEFINE_TYPE(FreePriceVisualizer) {}

bool FreePriceVisualizer::CanShowPrice(const IPrice* price) const {
  return price == nullptr || dynamic_cast<const Free*>(price) != nullptr;
}

}  // namespace flockguard
