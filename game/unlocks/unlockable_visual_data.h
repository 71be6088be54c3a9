#pragma once

#include <memory>
#include <string>

#include "game/unlocks/visual_data.h"

namespace engine {
class Sprite;
}

namespace flockguard {

// A theme that can be locked, with the pictures of its views. Its lock flag and progress are
// stored under keys made from its ID.
class UnlockableVisualData : public VisualData {
  FG_REFLECTED(UnlockableVisualData, VisualData)

 public:
  // A stored text that is no True/False gives IsLockedAtStart, with a warning.
  bool IsLocked() const;
  void SetIsLocked(bool value) const;
  int Progress() const;
  void SetProgress(int value) const;
  // One key for every visual: the one whose progress is being made.
  static std::string CurrentSelectedID();
  static void SetCurrentSelectedID(const std::string& value);

  std::string ID;
  bool IsLockedAtStart = false;
  int levelsToUnlock = 8;
  std::shared_ptr<engine::Sprite> sprite;
  std::shared_ptr<engine::Sprite> spriteBackground;
};

}  // namespace flockguard
