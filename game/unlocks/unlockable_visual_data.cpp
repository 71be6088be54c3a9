/*
 * Reads and writes a visual's lock flag and progress in the save store on each call, caching
 * nothing, so objects with the same ID share them. The setters can be const because they change
 * the store and not the object.
 */
#include "game/unlocks/unlockable_visual_data.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "game/meta/stored_flag.h"
#include "game/persistence/save_system.h"

namespace flockguard {
namespace {

constexpr const char* kCurrentSelectedKey = "STATIC_Selected_ID_InProgress";

}  // namespace

FG_DEFINE_TYPE(UnlockableVisualData) {
  type.Field("ID", &UnlockableVisualData::ID)
      .Field("IsLockedAtStart", &UnlockableVisualData::IsLockedAtStart)
      .Field("levelsToUnlock", &UnlockableVisualData::levelsToUnlock)
      .Field("sprite", &UnlockableVisualData::sprite)
      .Field("spriteBackground", &UnlockableVisualData::spriteBackground);
}

bool UnlockableVisualData::IsLocked() const {
  // The ID is part of the key: "cat" gives "cat_locked", and changing the ID leaves the earlier
  // value behind under its old key.
  return StoredFlag::Load(ID + "_locked", IsLockedAtStart);
}

void UnlockableVisualData::SetIsLocked(bool value) const {
  StoredFlag::Save(ID + "_locked", value);
}

int UnlockableVisualData::Progress() const {
  return SaveSystem::Load("PROGRESS_SELECTED_" + ID, 0);
}

void UnlockableVisualData::SetProgress(int value) const {
  SaveSystem::Save("PROGRESS_SELECTED_" + ID, value);
}

std::string UnlockableVisualData::CurrentSelectedID() {
  // The type is spelled out because the default is a string literal, from which std::string would
  // not be deduced.
  return SaveSystem::Load<std::string>(kCurrentSelectedKey, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(const std::string& value) {
  SaveSystem::Save(kCurrentSelectedKey, value);
}

}  // namespace flockguard
