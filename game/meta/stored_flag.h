#pragma once

#include <string_view>

namespace flockguard {

// A yes/no stored as the text "True" or "False", as lock flags are kept on the device.
class StoredFlag {
 public:
  StoredFlag() = delete;

  // The stored word, read case-insensitively, or `defaultValue` when none is stored. Any other
  // text gives `defaultValue` and a warning naming the key: a damaged flag must not break the
  // screen that shows it. The stored text is left as it was.
  static bool Load(std::string_view key, bool defaultValue);
  static void Save(std::string_view key, bool value);
};

}  // namespace flockguard
