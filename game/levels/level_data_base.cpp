/*
 * Registers a level's list of additions and the entry type that the list is made of.
 */
#include "game/levels/level_data_base.h"

#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(AdditionData) {
  type.Field("ExtensionData", &AdditionData::extensionData);
}

FG_DEFINE_TYPE(LevelDataBase) {
  type.Field("AdditionsData", &LevelDataBase::additionsData);
}

}  // namespace flockguard
