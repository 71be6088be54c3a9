#pragma once

#include <memory>

#include "game/framework/notification.h"

namespace flockguard {

class VisualData;

// The selected visual theme, stored as its position in VisualConfig's list.
class VisualManager {
 public:
  VisualManager() = delete;

  // The start theme while nothing is stored, and also when the stored position is outside the
  // list (it was shortened since).
  static std::shared_ptr<VisualData> SelectedVisual();
  // Throws std::invalid_argument, storing nothing, for a theme the list does not hold.
  static void SetSelectedVisual(const std::shared_ptr<VisualData>& value);
  // The theme after the selected one, wrapping to the first.
  static void NextVisual();

  static Notification<const std::shared_ptr<VisualData>&>& OnChangeVisual();

  static constexpr const char* kSelectedKey = "SELECTED_VISUAL_VARIANT";
};

}  // namespace flockguard
