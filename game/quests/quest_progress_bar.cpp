/*
 * Turns a current and a target value into a text, a completed marker and a fill, each updated only
 * if its widget is assigned.
 */
#include "game/quests/quest_progress_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/numeric_format.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestProgressBar) {
  type.Field("_progressText", &QuestProgressBar::progressText_)
      .Field("_progressTextFormat", &QuestProgressBar::progressTextFormat_)
      .Field("_completedText", &QuestProgressBar::completedText_)
      .Field("_completed", &QuestProgressBar::completed_)
      .Field("_filling", &QuestProgressBar::filling_);
}

void QuestProgressBar::UpdateView(int currentValue, int targetValue) {
  // With the default format, 3 of 10 gives "3/10" and a fill of 0.3, while 12 of 10 gives the
  // completed text and a fill of 1. 0 of 0 counts as done and leaves the fill as it was.
  const bool done = currentValue >= targetValue;
  if (completed_) completed_->SetActive(done);
  if (progressText_)
    progressText_->text =
        done ? completedText_
             : NumericFormat::Composite(progressTextFormat_, currentValue, targetValue);
  // A target of 0 is refused with the content; a fill stays within its range whatever comes.
  if (filling_ && targetValue > 0)
    filling_->fillAmount =
        std::clamp(static_cast<float>(currentValue) / static_cast<float>(targetValue), 0.0f, 1.0f);
}

}  // namespace flockguard
