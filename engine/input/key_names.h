#pragma once

#include <string>
#include <string_view>

namespace engine {

// Keys are named in lower case as on the keyboard: "a", "7", "space", "escape", "return", "tab",
// "backspace", "left", "up", "left shift", "right ctrl", "left alt", "f1".."f12", "keypad 0"...
bool IsKeyName(std::string_view name);
// "one of a..z, 0..9, space, escape, ..." for messages.
std::string KeyNameList();

}  // namespace engine
