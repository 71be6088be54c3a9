/*
 * Keeps enabled lights in the render registry: OnEnable adds the light under registrySlot_,
 * OnDisable removes it by the same slot, and main returns the front live light or null.
 */
#include "engine/render/light.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/render_registry.h"

namespace engine {

FG_DEFINE_TYPE(Light) {
  type.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity);
}

Light* Light::main() {
  auto lights = RenderRegistry::lights().Live();
  return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
  RenderRegistry::lights().Add(this, registrySlot_);
}

void Light::OnDisable() {
  RenderRegistry::lights().Remove(registrySlot_);
}

}  // namespace engine
