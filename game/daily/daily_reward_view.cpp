/*
 * Fills one day's cell of the reward chain with what the caller passes in, skipping widgets that
 * are not set. It keeps a plain pointer to the reward and does not own it.
 */
#include "game/daily/daily_reward_view.h"

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"
#include "game/presenters/reward_presentor.h"

namespace flockguard {

FG_DEFINE_TYPE(DailyRewardView) {
  type.Field("_dayText", &DailyRewardView::dayText_)
      .Field("_dayTextFormat", &DailyRewardView::dayTextFormat_)
      .Field("_header", &DailyRewardView::header_)
      .Field("_earnedToggle", &DailyRewardView::earnedToggle_)
      .Field("_rewardPresentor", &DailyRewardView::rewardPresentor_);
}

void DailyRewardView::UpdateView(const IReward* reward, int dayIndex, bool isEarned) {
  reward_ = reward;
  isEarned_ = isEarned;
  if (dayText_) dayText_->text = NumericFormat::Composite(dayTextFormat_, dayIndex + 1);
  // Set both ways, so a refresh also removes the tick when the chain starts over.
  if (earnedToggle_) earnedToggle_->SetActive(isEarned);
  if (rewardPresentor_) rewardPresentor_->UpdateView(reward);
}

}  // namespace flockguard
