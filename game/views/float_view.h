#pragma once

#include "game/views/float_view_events.h"
#include "game/views/view_base.h"

namespace flockguard {

// A view of a value in [0, 1]: a fill, a needle, a slider, a percentage.
class FloatView : public ViewBase {
  FG_REFLECTED(FloatView, ViewBase)

 public:
  // Normalises the value, shows it and tells the designer's callbacks.
  virtual void SetValue(float value);
  // Shows 0.
  virtual void Clear();

  FloatViewEvents events;

 protected:
  virtual void InternalSetValue(float value) = 0;
  virtual void OnValueChanged(float value);
  // Clamped to [0, 1].
  virtual float NormalizeValue(float value);
};

}  // namespace flockguard
