#include "game/popups/win_popup.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/event_manager.h"
#include "game/framework/main_enum_event.h"
#include "game/meta/count_arithmetic.h"
#include "game/meta/currency.h"
#include "game/presenters/reward_presentor.h"
#include "game/session/session.h"
#include "game/session/session_level.h"
#include "game/views/digital_counter.h"

namespace flockguard {

FG_DEFINE_TYPE(WinPopup) {
  type.Field("_needExitTime", &WinPopup::needExitTime)
      .Field("_exitTime", &WinPopup::exitTime)
      .Field("_cointsCount", &WinPopup::cointsCount)
      .Field("_rewardPresentor", &WinPopup::rewardPresentor)
      .Field("_coinsCounter", &WinPopup::coinsCounter)
      .Field("_stars", &WinPopup::stars)
      .Field("_missedStarColor", &WinPopup::missedStarColor)
      .Field("_setComplete", &WinPopup::setComplete)
      .Method("NextLevel", &WinPopup::NextLevel)
      .Method("RestartLevel", &WinPopup::RestartLevel);
}

void WinPopup::Initialize(const CurrencyReward& reward) {
  reward_ = reward;
  if (rewardPresentor) rewardPresentor->UpdateView(&reward_);
  if (coinsCounter && reward_.currency) {
    coinsCounter->UpdateValueInstantly(SubtractCounts(reward_.currency->Count(), reward_.count));
  }
  if (needExitTime) exitWait_ = StartRoutine(ExitWait());
}

void WinPopup::OnStart() {
  const int earned = Session::Instance() != nullptr ? Session::Instance()->Stars() : 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (engine::Image* star = stars[i].get(); star != nullptr && static_cast<int>(i) >= earned)
      star->color = missedStarColor;
  }
  if (setComplete) setComplete->SetActive(SessionLevel::IsLastLevel());
}

void WinPopup::NextLevel() {
  // Moving on by hand makes the timed exit moot; it must not load a level a second time.
  StopRoutine(exitWait_);
  Close();
  SessionLevel* level = Session::Instance() != nullptr ? Session::Instance()->Level() : nullptr;
  // Without a session the scene runs the level loop, which moves on at "NextLevel".
  if (level == nullptr) {
    EventManager::Invoke(MainEnumEvent::NextLevel);
    return;
  }
  level->SaveAndLoadNext();
}

void WinPopup::RestartLevel() {
  StopRoutine(exitWait_);
  EventManager::Invoke(MainEnumEvent::Restart);
  Close();
}

engine::Routine WinPopup::ExitWait() {
  co_await engine::WaitRealtime{exitTime};
  // This routine is ending anyway; it must not stop itself while it runs.
  exitWait_ = {};
  NextLevel();
}

}  // namespace flockguard
