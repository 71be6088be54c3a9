#pragma once

#include <memory>

#include "engine/reflect/type_info.h"

namespace flockguard {

class SkinData;
class VisualData;

// The look of one skin slot in one visual theme.
struct SkinDataByVisual {
  FG_RECORD(SkinDataByVisual)

  std::shared_ptr<VisualData> Visual;
  std::shared_ptr<SkinData> Skin;
};

}  // namespace flockguard
