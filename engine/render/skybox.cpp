/*
 * Registers the sky gradient's three colours and its exponent for reflection under the string
 * names given here.
 */
#include "engine/render/skybox.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Skybox) {
  type.Field("topColor", &Skybox::topColor)
      .Field("horizonColor", &Skybox::horizonColor)
      .Field("bottomColor", &Skybox::bottomColor)
      .Field("exponent", &Skybox::exponent);
}

}  // namespace engine
