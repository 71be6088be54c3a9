#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_info.h"
#include "game/skins/skin_part_container.h"

namespace flockguard {

// One look of the character dresser: the parts it shows and its stored lock flag.
struct SkinContainer {
  FG_RECORD(SkinContainer)

  // Stored as "True"/"False" under "SKIN_LOCKED_" + ID; any other text reads isStartLocked.
  bool isLocked() const;
  void set_isLocked(bool value) const;
  // Shows every part, each with a fresh copy of its material (parts never share the asset).
  void Activate() const;

  int ID = 0;
  std::vector<SkinPartContainer> skinPack;
  bool isStartLocked = false;
  int price = 0;
  std::string Name;
};

}  // namespace flockguard
