/*
 * Shows the reward chain and lets the player collect from it. DailyReward holds the state; the
 * popup has only widgets, labels and colors, and redraws them from there. Starting lifts the
 * blocker if the period is over and then draws; the button collects and redraws, or closes.
 */
#include "game/daily/sticky_factor_popup.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/daily/daily_reward.h"
#include "game/daily/daily_reward_view.h"

namespace flockguard {

FG_DEFINE_TYPE(StickyFactorPopup) {
  type.Field("_dailyRewardViews", &StickyFactorPopup::dailyRewardViews_)
      .Field("_collectText", &StickyFactorPopup::collectText_)
      .Field("_collectTextBg", &StickyFactorPopup::collectTextBg_)
      .Field("_canCollectColor", &StickyFactorPopup::canCollectColor_)
      .Field("_collectedColor", &StickyFactorPopup::collectedColor_)
      .Field("_canCollectText", &StickyFactorPopup::canCollectText_)
      .Field("_collectedText", &StickyFactorPopup::collectedText_)
      .Method("CollectButton", &StickyFactorPopup::CollectButton);
}

void StickyFactorPopup::OnEnable() {
  DailyReward::RequestToResetBlocker();
}

void StickyFactorPopup::OnStart() {
  // Comes before UpdateViews because it can zero the earned count and allow collecting, and the
  // views show both.
  DailyReward::RequestToResetBlocker();
  UpdateViews();
}

void StickyFactorPopup::CollectButton() {
  if (!DailyReward::CanEarn()) {
    Close();
    return;
  }
  // The result can be ignored: a failed Earn leaves the reward collectable, and the redraw still
  // offers it.
  DailyReward::Earn();
  UpdateViews();
}

void StickyFactorPopup::UpdateViews() {
  const int earned = DailyReward::EarnedCount();
  const int days = DailyReward::ChainLength();
  if (static_cast<int>(dailyRewardViews_.size()) < days)
    engine::Log::Error("StickyFactorPopup has {} day views for a chain of {} days",
                       dailyRewardViews_.size(), days);
  // Stops at the shorter of chain and view list, so missing views cost only their days. With 2
  // days earned, indices 0 and 1 are ticked and index 2 is next.
  for (int day = 0; day < days && day < static_cast<int>(dailyRewardViews_.size()); ++day) {
    if (DailyRewardView* view = dailyRewardViews_[day].get())
      view->UpdateView(DailyReward::RewardOfDay(day), day, day < earned);
  }
  UpdateButton();
}

void StickyFactorPopup::UpdateButton() {
  const bool canEarn = DailyReward::CanEarn();
  if (collectText_) collectText_->text = canEarn ? canCollectText_ : collectedText_;
  if (collectTextBg_) collectTextBg_->color = canEarn ? canCollectColor_ : collectedColor_;
}

}  // namespace flockguard
