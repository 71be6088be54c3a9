#pragma once

#include <vector>

#include "engine/reflect/type_info.h"

namespace flockguard {

// The skin store's one stored record.
struct SkinsSaveData {
  FG_RECORD(SkinsSaveData)

  // In the order they were opened, without repeats.
  std::vector<int> OpenedIndexes;
  // Kept for views; nothing here reads it.
  float NextItemProgress = 0;
  int SelectedIndex = 0;
};

}  // namespace flockguard
