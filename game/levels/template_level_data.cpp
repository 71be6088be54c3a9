/*
 * Registers the template level type and its one field, "Template".
 */
#include "game/levels/template_level_data.h"

#include "engine/assets/template.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TemplateLevelData) {
  type.Field("Template", &TemplateLevelData::levelTemplate);
}

}  // namespace flockguard
