/*
 * Defines Template's reflected type, with no properties of its own.
 */
#include "engine/assets/template.h"

#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Template) {}

}  // namespace engine
