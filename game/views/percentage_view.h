#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/views/float_view.h"

namespace engine {
class Text;
}

namespace flockguard {

// Shows the value as a percentage: 0.5 reads "50%".
class PercentageView final : public FloatView {
  FG_REFLECTED(PercentageView, FloatView)

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Ref<engine::Text> textComponent_;
  std::string postfix_ = "%";
};

}  // namespace flockguard
