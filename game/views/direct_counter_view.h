#pragma once

#include "engine/core/ref.h"
#include "game/views/counter_view_base.h"

namespace engine {
class Text;
}

namespace flockguard {

// Shows each value at once, in plain decimal: the prefix and postfix are not used.
class DirectCounterView final : public CounterViewBase {
  FG_REFLECTED(DirectCounterView, CounterViewBase)

 public:
  void UpdateValue(int value) override;

 private:
  engine::Ref<engine::Text> target_;
};

}  // namespace flockguard
