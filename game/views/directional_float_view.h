#pragma once

#include "game/views/float_view.h"

namespace flockguard {

// A float view that can run the other way: inverted, it shows 1 − v for v.
class DirectionalFloatView : public FloatView {
  FG_REFLECTED(DirectionalFloatView, FloatView)

 public:
  void ChangeDirection() { invertDirection_ = !invertDirection_; }

 protected:
  float NormalizeValue(float value) override;

 private:
  bool invertDirection_ = false;
};

}  // namespace flockguard
