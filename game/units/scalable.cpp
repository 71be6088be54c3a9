#include "game/units/scalable.h"

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

// The scale events stay out of the table: whatever content wires to them is never called.
FG_DEFINE_TYPE(Scalable) {
  type.Field("minScale", &Scalable::minScale)
      .Field("maxScale", &Scalable::maxScale)
      .Method("ChangeScale", &Scalable::ChangeScale);
}

void Scalable::ChangeScale(float scaleStrange) {
  engine::Transform& own = transform();
  const engine::Vector3 scale = own.localScale() + engine::Vector3(scaleStrange);
  const float length = engine::Magnitude(scale);
  if (length > engine::Magnitude(maxScale)) {
    own.set_localScale(maxScale);
    onScaleMax.Invoke();
  } else if (length < engine::Magnitude(minScale)) {
    own.set_localScale(minScale);
    onScaleMin.Invoke();
  } else {
    own.set_localScale(scale);
  }
  onScaleChange.Invoke();
  Interact();
}

}  // namespace flockguard
