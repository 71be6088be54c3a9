#pragma once

#include <memory>
#include <vector>

#include "game/framework/object_config.h"
#include "game/unlocks/visual_data.h"

namespace flockguard {

// The visual themes of the game, in the order their positions are stored, and the one in force
// before any choice (which need not be listed).
class VisualConfig final : public ObjectConfig<VisualConfig> {
  FG_REFLECTED(VisualConfig, ObjectConfig<VisualConfig>)

 public:
  const std::vector<std::shared_ptr<VisualData>>& AllVisualVatiantsInGame() const {
    return allVisualVatiantsInGame_;
  }
  const std::shared_ptr<VisualData>& SelectedFromStart() const { return selectedFromStart_; }

 private:
  std::vector<std::shared_ptr<VisualData>> allVisualVatiantsInGame_;
  std::shared_ptr<VisualData> selectedFromStart_;
};

}  // namespace flockguard
