#pragma once

#include <string_view>

namespace flockguard {

// An on/off setting of the player kept in the preference store as the integer 1 (on, also when
// never stored) or 0: the sound, music and vibration switches.
class StoredSwitch {
 public:
  // On while no preference store is in use.
  static bool Read(std::string_view key);
  // Warns, naming `owner`, when no preference store is in use.
  static void Write(std::string_view owner, std::string_view key, bool on);
};

}  // namespace flockguard
