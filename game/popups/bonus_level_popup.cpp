/*
 * Handles the two answers to the special-level offer; both end in Close, but only NoThanks runs
 * the callback kept by Initialize.
 */
#include "game/popups/bonus_level_popup.h"

#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(BonusLevelPopup) {
  type.Method("NoThanks", &BonusLevelPopup::NoThanks)
      .Method("SetSpecialLevel", &BonusLevelPopup::SetSpecialLevel);
}

void BonusLevelPopup::Initialize(std::function<void()> endAction) {
  endClickAction_ = std::move(endAction);
}

void BonusLevelPopup::NoThanks() {
  // Calling an empty std::function would throw, so a popup that was given no callback just closes.
  if (endClickAction_) endClickAction_();
  Close();
}

void BonusLevelPopup::SetSpecialLevel() {
  engine::Log::Info("This ADS Invoke");
  Close();
}

}  // namespace flockguard
