/*
 * Registers the template field; the other setup fields belong to BasePool.
 */
#include "game/pools/transform_pool.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TransformPool) {
  type.Field("pooledObject", &TransformPool::pooledObject);
}

}  // namespace flockguard
