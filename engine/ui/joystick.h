#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RectTransform;

// An on-screen stick. A press on the base's graphic and the drag that follows give the direction
// from the base's centre, as a vector whose length is 0 at the centre and 1 at the rim (farther
// still reads 1). Only the finger that pressed steers it; its release, or the stick going
// inactive, recentres it. The handle, a child anchored at the base's centre, shows the reading.
class Joystick final : public Behaviour,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
  FG_REFLECTED(Joystick, Behaviour)

 public:
  // How far the rim lies from the centre, as a fraction of half the base's smaller side.
  float handleRange = 1;
  // Readings shorter than this are 0, so a resting thumb does not creep.
  float deadZone = 0;
  // Named apart from Object::handle(), so that a Ref<Joystick> can be held.
  Ref<RectTransform> knob;

  const Vector2& Direction() const { return direction_; }
  float Horizontal() const { return direction_.x; }
  float Vertical() const { return direction_.y; }
  bool IsHeld() const { return pointerId_.has_value(); }

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override;

 private:
  void SteerTowards(const Vector2& screenPoint);
  void Recentre();
  void PlaceHandle(float radiusInPixels);

  Vector2 direction_{0, 0};
  std::optional<int> pointerId_;
};

}  // namespace engine
