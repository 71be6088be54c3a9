/*
 * Derives the engine's time scale from the holders and the play scale. Each change ends in Apply,
 * which sets 0 while a live holder is left and scale_ otherwise, so a scale set during a hold
 * shows only after it.
 */
#include "game/session/level_time.h"

#include <algorithm>

#include "engine/core/time.h"

namespace flockguard {

void LevelTime::Hold(const engine::Behaviour& holder) {
  if (std::find(holders_.begin(), holders_.end(), &holder) == holders_.end())
    holders_.emplace_back(&holder);
  Apply();
}

void LevelTime::Release(const engine::Behaviour& holder) {
  // Read before the erase, so that onResumed fires only on the change from held to running, not on
  // a release that ends no hold.
  const bool wasHeld = IsHeld();
  // Holders gone without letting go hold nothing any more.
  std::erase_if(holders_, [&holder](const engine::Ref<const engine::Behaviour>& entry) {
    return !entry || entry == &holder;
  });
  Apply();
  if (wasHeld && !IsHeld() && onResumed) onResumed();
}

void LevelTime::SetScale(float scale) {
  scale_ = scale;
  Apply();
}

bool LevelTime::IsHeld() const {
  return std::any_of(holders_.begin(), holders_.end(),
                     [](const engine::Ref<const engine::Behaviour>& entry) { return bool(entry); });
}

void LevelTime::Apply() const {
  engine::Time::set_timeScale(IsHeld() ? 0.f : scale_);
}

}  // namespace flockguard
