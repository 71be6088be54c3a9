#pragma once

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider's
// rectangle from left to right. The fill rectangle's anchorMax.x follows the normalised value.
// onValueChanged receives the new value (a float argument).
class Slider final : public Selectable, public IDragHandler {
  FG_REFLECTED(Slider, Selectable)

 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<RectTransform> fillRect;
  CallbackList onValueChanged;

  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); notifies when it changes.
  void set_value(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void set_normalizedValue(float normalized);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void Start() override { UpdateFill(); }

 private:
  float Constrain(float value) const;
  void SetFromPointer(const Vector2& screenPoint);
  void UpdateFill();

  float value_ = 0;
};

}  // namespace engine
