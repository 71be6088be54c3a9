#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

class IReward;

// Shows a currency reward as its count through a format ("x40") and the currency's icon; other
// rewards, and none, leave it as it is.
class RewardPresentor final : public engine::Behaviour {
  FG_REFLECTED(RewardPresentor, engine::Behaviour)

 public:
  void UpdateView(const IReward* reward);

 private:
  engine::Ref<engine::Text> countText_;
  engine::Ref<engine::Image> currencyIcon_;
  std::string countTextFormat_ = "x{0}";
};

}  // namespace flockguard
