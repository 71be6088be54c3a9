#include "game/slicing/sliceable.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Sliceable) {
  type.Field("onSlice", &Sliceable::onSlice)
      .Field("_isSolid", &Sliceable::_isSolid)
      .Field("_reverseWindTriangles", &Sliceable::_reverseWindTriangles)
      .Field("_useGravity", &Sliceable::_useGravity)
      .Field("_shareVertices", &Sliceable::_shareVertices)
      .Field("_smoothVertices", &Sliceable::_smoothVertices);
}

}  // namespace flockguard
