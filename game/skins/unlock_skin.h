#pragma once

#include <memory>
#include <optional>

#include "game/meta/i_reward.h"

namespace flockguard {

class SkinData;

// Opens a skin of the skin store. A skin SkinsConfig does not list cannot be given, so a purchase
// of it is refused before anything is paid.
class UnlockSkin final : public IReward {
  FG_REFLECTED(UnlockSkin, IReward)

 public:
  // An unknown skin opens nothing and is logged.
  void TakeReward() override;
  bool CanTakeReward() const override { return SkinIndex().has_value(); }

  std::shared_ptr<SkinData> skinData;

 private:
  std::optional<int> SkinIndex() const;
};

}  // namespace flockguard
