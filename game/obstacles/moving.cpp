/*
 * Moves a body along a straight line whose ends are offsets from its position at Init. Update
 * turns a parameter into a point on the line, and GetValue turns the starting position back into a
 * parameter.
 */
#include "game/obstacles/moving.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Moving) {
  type.Field("_min", &Moving::_min).Field("_max", &Moving::_max);
}

void Moving::OnInit() {
  _startPos = Handler()->transform().position();
}

void Moving::Update(float normalValue) {
  if (_min == _max || Handler() == nullptr) return;
  Handler()->MovePosition(
      engine::Lerp(GlobalMin(), GlobalMax(), std::clamp(normalValue, 0.f, 1.f)));
}

float Moving::GetValue() const {
  // The starting position cancels out: with _min (-1, 0, 0) and _max (3, 0, 0) the line is (4, 0,
  // 0), and 4 / 16 gives 0.25.
  return InverseLerp(GlobalMin(), GlobalMax(), _startPos);
}

float Moving::InverseLerp(const engine::Vector3& a, const engine::Vector3& b,
                          const engine::Vector3& value) {
  const engine::Vector3 line = b - a;
  const float length2 = engine::Dot(line, line);
  // Ends that coincide give 0 instead of a division by zero.
  return length2 > 0 ? engine::Dot(line, value - a) / length2 : 0;
}

}  // namespace flockguard
