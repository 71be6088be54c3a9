#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace flockguard {

// The level's game time: the scale the level plays at (normal, or a lesson's slow motion) and
// the holds of what stops it, such as a popup open over play. Time stands while any hold is kept
// and comes back to the level's scale when the last one lets go.
class LevelTime {
 public:
  // Holding twice with one holder holds once.
  void Hold(const engine::Behaviour& holder);
  void Release(const engine::Behaviour& holder);
  // Changes the scale play comes back to; while held, time keeps standing.
  void SetScale(float scale);

  float Scale() const { return scale_; }
  bool IsHeld() const;

  // Called when the last hold is let go, after time runs again.
  std::function<void()> onResumed;

 private:
  void Apply() const;

  std::vector<engine::Ref<const engine::Behaviour>> holders_;
  float scale_ = 1;
};

}  // namespace flockguard
