#pragma once

#include "engine/core/ref.h"
#include "game/ui/popup.h"

namespace flockguard {

class QuestsSection;

// The daily and the weekly quests, each set with its time left until it is handed out anew.
class QuestsPopup final : public Popup {
  FG_REFLECTED(QuestsPopup, Popup)

 public:
  static constexpr const char* DAILY_TIMER_KEY = "Meta.QuestsRefushTime.Daily";
  static constexpr const char* WEEKLY_TIMER_KEY = "Meta.QuestsRefushTime.Weekly";

 protected:
  void OnAwake() override;
  void OnStart() override {}

 private:
  engine::Ref<QuestsSection> dailySecton_;
  engine::Ref<QuestsSection> weeklySecton_;
};

}  // namespace flockguard
