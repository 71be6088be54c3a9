/*
 * Shows one quest in a row of widgets and keeps a copy of its data, which the claim button later
 * hands to QuestManager. Widgets that are not assigned are skipped, and the button does nothing
 * before the first UpdateView.
 */
#include "game/quests/quest_presentor.h"

#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/presenters/reward_presentor.h"
#include "game/quests/quest.h"
#include "game/quests/quest_manager.h"
#include "game/quests/quest_progress_bar.h"
#include "game/quests/time_left_text.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestPresentor) {
  type.Field("_headerText", &QuestPresentor::headerText_)
      .Field("_icon", &QuestPresentor::icon_)
      .Field("_progressBar", &QuestPresentor::progressBar_)
      .Field("pricePresentor", &QuestPresentor::pricePresentor_)
      .Field("_timeText", &QuestPresentor::timeText_)
      .Method("EarnRewardButton", &QuestPresentor::EarnRewardButton);
}

void QuestPresentor::UpdateView(const QuestData& data) {
  data_ = data;
  // When the quest does not load, the header and the reward keep what they showed before.
  const Quest* quest = data.Scriptable().get();
  if (headerText_ && quest != nullptr) headerText_->text = quest->headerName;
  // Rounding down keeps unfinished progress from looking finished: 9.8 of 10 is shown as 9 of 10.
  if (progressBar_)
    progressBar_->UpdateView(static_cast<int>(std::floor(data.Value())),
                             static_cast<int>(std::floor(data.EndValue())));
  if (pricePresentor_ && quest != nullptr) pricePresentor_->UpdateView(quest->reward.get());
  if (timeText_) timeText_->text = TimeLeftText(data.TryGetRemainingTime());
}

void QuestPresentor::EarnRewardButton() {
  if (data_) QuestManager::TryClaim(*data_);
}

}  // namespace flockguard
