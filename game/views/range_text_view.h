#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/views/range_view.h"

namespace engine {
class Text;
}

namespace flockguard {

// Shows the current value, the separator and the limit: "3/10".
class RangeTextView final : public RangeView {
  FG_REFLECTED(RangeTextView, RangeView)

 protected:
  void SetValuesInternal(int current, int limit) override;

 private:
  engine::Ref<engine::Text> textComponent_;
  std::string separator_ = "/";
};

}  // namespace flockguard
