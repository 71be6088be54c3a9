#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/reflect/enum_table.h"
#include "engine/render/render_registry.h"

namespace engine {

enum class LightType { Directional };
FG_ENUM(LightType, Directional)

// A directional light shining along its transform's forward. The first enabled one lights the
// scene.
class Light final : public Behaviour {
  FG_REFLECTED(Light, Behaviour)

 public:
  LightType type = LightType::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1;

  // The enabled light that lights the scene, or null.
  static Light* main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderRegistry::Slot registrySlot_;
};

}  // namespace engine
