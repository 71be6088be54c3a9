/*
 * Defines Asset's type with an empty description, so it adds no fields.
 */
#include "engine/reflect/asset.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Asset) {}

}  // namespace engine
