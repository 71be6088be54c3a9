#include "game/views/falling_counter.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "game/views/falling_text.h"

namespace flockguard {

FG_DEFINE_TYPE(FallingCounter) {
  type.Field("_duration", &FallingCounter::duration_)
      .Field("_spawn", &FallingCounter::spawn_)
      .Field("_optional", &FallingCounter::optional_);
}

void FallingCounter::UpdateValue(int value) {
  if (!spawn_.textTemplate || !spawn_.spawnPoint) {
    engine::Log::Warning("FallingCounter on \"{}\": no text template or spawn point; {} not shown",
                         gameObject().name(), value);
    return;
  }
  engine::Random& random = engine::Random::Current();
  const SpawnRanges& ranges = spawn_.ranges;
  // Drawn one by one: the order of a call's arguments is not fixed, and replays need it to be.
  engine::Vector3 offset;
  offset.x = ranges.x.Pick(random);
  offset.y = ranges.y.Pick(random);
  offset.z = ranges.z.Pick(random);
  // Under the spawn point, so that an interface text stays on its canvas.
  engine::Transform& point = *spawn_.spawnPoint;
  engine::GameObject* made = engine::Instantiate(*spawn_.textTemplate, point.position() + offset,
                                                 engine::kIdentityRotation, &point);
  if (made == nullptr) return;
  if (auto* text = made->GetComponent<FallingText>()) {
    text->Show(PrepareValue(value), optional_.color);
  } else {
    engine::Log::Warning("FallingCounter on \"{}\": its text template has no FallingText",
                         gameObject().name());
  }
  engine::Destroy(made, duration_);
}

}  // namespace flockguard
