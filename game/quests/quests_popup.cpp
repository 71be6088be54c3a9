/*
 * Starts the daily and weekly sections with separate timers and pools, so each set comes due
 * independently.
 */
#include "game/quests/quests_popup.h"

#include "engine/reflect/type_builder.h"
#include "game/quests/quests_config.h"
#include "game/quests/quests_section.h"

namespace flockguard {

FG_DEFINE_TYPE(QuestsPopup) {
  type.Field("_dailySecton", &QuestsPopup::dailySecton_)
      .Field("_weeklySecton", &QuestsPopup::weeklySecton_);
}

void QuestsPopup::OnAwake() {
  const QuestsConfig& config = QuestsConfig::Instance();
  // The key names the stored timer; under a new key the set is handed out at once.
  if (dailySecton_) dailySecton_->Init(DAILY_TIMER_KEY, config.dailyQuests);
  if (weeklySecton_) weeklySecton_->Init(WEEKLY_TIMER_KEY, config.weeklyQuests);
}

}  // namespace flockguard
