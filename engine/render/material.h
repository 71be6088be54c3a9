#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/enum_table.h"

namespace engine {

class Texture2D;

// Opaque draws first, front to back, writing depth; transparent ones after, back to front,
// blended by alpha without writing depth.
enum class RenderMode { Opaque, Transparent };
FG_ENUM(RenderMode, Opaque, Transparent)

// How a surface looks: colour times texture, lit by the directional light and the ambient colour
// unless unlit.
class Material final : public Asset {
  FG_REFLECTED(Material, Asset)

 public:
  Material() = default;
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  // White, lit, opaque: what a renderer without a material draws with.
  static const std::shared_ptr<Material>& Default();

  std::string name;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Texture2D> mainTexture;
  RenderMode renderMode = RenderMode::Opaque;
  bool lit = true;
};

}  // namespace engine
