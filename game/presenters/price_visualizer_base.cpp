/*
 * Walks a list of visualizers and lets each one's CanShowPrice decide whether it shows the price
 * or is hidden.
 */
#include "game/presenters/price_visualizer_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(PriceVisualizerBase) {}

void PriceVisualizerBase::ShowOnEach(
    const std::vector<engine::Ref<PriceVisualizerBase>>& visualizers, const IPrice* price,
    bool canBuy) {
  for (const auto& visualizer : visualizers) {
    if (!visualizer) continue;
    if (visualizer->CanShowPrice(price)) {
      // Switched on before Show is called. The loop goes on after a match, so several visualizers
      // may show one price.
      visualizer->SetActive(true);
      visualizer->Show(price, canBuy);
    } else {
      visualizer->SetActive(false);
    }
  }
}

}  // namespace flockguard
