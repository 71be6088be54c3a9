/*
 * Describes materials to reflection, copies them and supplies the shared default one.
 */
#include "engine/render/material.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/texture2d.h"

namespace engine {

FG_DEFINE_TYPE(Material) {
  type.Field("name", &Material::name)
      .Field("color", &Material::color)
      .Field("mainTexture", &Material::mainTexture)
      .Field("renderMode", &Material::renderMode)
      .Field("lit", &Material::lit);
}

// The Asset base starts fresh instead of being copied, while the texture pointer is shared with
// the source.
Material::Material(const Material& other)
    : Asset(),
      name(other.name),
      color(other.color),
      mainTexture(other.mainTexture),
      renderMode(other.renderMode),
      lit(other.lit) {}

// Made on the first call; later calls return the same object, so editing it affects everything
// that uses it.
const std::shared_ptr<Material>& Material::Default() {
  static const std::shared_ptr<Material> material = [] {
    auto made = std::make_shared<Material>();
    made->name = "Default";
    return made;
  }();
  return material;
}

}  // namespace engine
