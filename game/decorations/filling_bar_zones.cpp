/*
 * Rebuilds the dividing marks of a bar on request. SetLines destroys the marks it made before,
 * places new copies of the template between the boards, and remembers them in inGame for the next
 * call.
 */
#include "game/decorations/filling_bar_zones.h"

#include "engine/assets/instantiate.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/vector.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(FillingBarZones) {
  type.Field("LeftBoard", &FillingBarZones::LeftBoard)
      .Field("RightBoard", &FillingBarZones::RightBoard)
      .Field("lineTemplate", &FillingBarZones::lineTemplate)
      .Method("SetLines", &FillingBarZones::SetLines);
}

float FillingBarZones::SetLines(int count) {
  // Old marks go before any check, so a count of 0 or an unset reference also leaves the bar
  // empty.
  for (const engine::Ref<engine::GameObject>& mark : inGame)
    if (mark) engine::Destroy(mark.get());
  inGame.clear();
  const float step = 1.f / static_cast<float>(count + 1);
  if (count <= 0) return step;
  if (!LeftBoard || !RightBoard || !lineTemplate) {
    engine::Log::Error("FillingBarZones on '{}': it needs LeftBoard, RightBoard and lineTemplate",
                       gameObject().name());
    return step;
  }
  const engine::Vector3 left = LeftBoard->localPosition();
  const float length = engine::Distance(left, RightBoard->localPosition());
  for (int i = 1; i <= count; ++i) {
    engine::GameObject* mark = engine::Instantiate(*lineTemplate, &transform());
    if (mark == nullptr) break;
    // With the left board at x -2, a length of 8 and 3 marks, step is 0.25 and the marks stand at
    // 0, 2 and 4. The right board must have the larger x, as length carries no sign.
    mark->transform().set_localPosition(
        {left.x + step * length * static_cast<float>(i), left.y, 0});
    inGame.emplace_back(mark);
    mark->SetActive(true);
  }
  return step;
}

}  // namespace flockguard
