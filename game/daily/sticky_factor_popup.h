#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "game/ui/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace flockguard {

class DailyRewardView;

// The daily reward ("StickyFactorPopup"): the chain of days with those earned ticked, and one
// button that collects today's reward or, once taken, closes the popup.
class StickyFactorPopup final : public Popup {
  FG_REFLECTED(StickyFactorPopup, Popup)

 public:
  void OnEnable() override;
  void CollectButton();
  // Shows every day of the chain and the button's state.
  void UpdateViews();

 protected:
  void OnAwake() override {}
  void OnStart() override;

 private:
  void UpdateButton();

  std::vector<engine::Ref<DailyRewardView>> dailyRewardViews_;
  engine::Ref<engine::Text> collectText_;
  engine::Ref<engine::Image> collectTextBg_;
  engine::Color canCollectColor_{1, 0.92156863f, 0.015686275f, 1};
  engine::Color collectedColor_{1, 1, 1, 1};
  std::string canCollectText_ = "collect!";
  std::string collectedText_ = "close";
};

}  // namespace flockguard
