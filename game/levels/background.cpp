/*
 * Shows a level's backdrop: Apply makes it from the template and keeps a handle, and Clear
 * destroys what that handle still holds.
 */
#include "game/levels/background.h"

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Background) {
  type.Field("Template", &Background::backgroundTemplate);
}

void Background::Apply() {
  if (backgroundTemplate == nullptr) {
    engine::Log::Warning("A level's Background has no Template; nothing is shown");
    return;
  }
  // made_ tracks one object, so Clear has to come before another Apply.
  made_ = engine::Instantiate(*backgroundTemplate);
}

void Background::Clear() {
  if (made_) engine::Destroy(made_.get());
  made_ = nullptr;
}

}  // namespace flockguard
