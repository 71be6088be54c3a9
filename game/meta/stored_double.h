#pragma once

#include <string>
#include <string_view>

namespace flockguard {

// A double kept as text in the save system, in the shortest decimal form that reads back to the
// same value ("3", "2.5", "1e+16"), with a point whatever the device's language.
class StoredDouble {
 public:
  StoredDouble() = delete;

  // The stored number, or `defaultValue` when there is none. Text that is no number is reported
  // with its key, the first time it is met, and gives the default; it stays stored until a save.
  static double Load(std::string_view key, double defaultValue);
  static void Save(std::string_view key, double value);

  static std::string Format(double value);
};

}  // namespace flockguard
