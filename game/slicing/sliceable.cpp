/*
 * Registers the slicing options and the onSlice callback list with the reflection system; the
 * options' registered names differ from their C++ members, as _isSolid does from isSolid_.
 */
#include "game/slicing/sliceable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Sliceable) {
  type.Field("onSlice", &Sliceable::onSlice)
      .Field("_isSolid", &Sliceable::isSolid_)
      .Field("_reverseWindTriangles", &Sliceable::reverseWindTriangles_)
      .Field("_useGravity", &Sliceable::useGravity_)
      .Field("_shareVertices", &Sliceable::shareVertices_)
      .Field("_smoothVertices", &Sliceable::smoothVertices_);
}

}  // namespace flockguard
