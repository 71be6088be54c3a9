/*
 * Registers the fog's colour and two distances with reflection under their member names.
 */
#include "engine/render/fog.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Fog) {
  type.Field("color", &Fog::color)
      .Field("startDistance", &Fog::startDistance)
      .Field("endDistance", &Fog::endDistance);
}

}  // namespace engine
