#pragma once

#include "engine/core/ref.h"
#include "game/views/float_view.h"

namespace engine {
class Text;
}

namespace flockguard {

// Shows the value as a number: 0.25 reads "0.25".
class FloatTextView final : public FloatView {
  FG_REFLECTED(FloatTextView, FloatView)

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Ref<engine::Text> textComponent_;
};

}  // namespace flockguard
