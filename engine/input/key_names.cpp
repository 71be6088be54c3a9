/*
 * Holds the fixed set of key names the engine accepts and tells whether a string is one of them.
 * Settings checks and SDL key translation both ask this set, so a name accepted in the settings is
 * spelled just as key events carry it. The list for messages is separate text and has to be kept
 * in step with the set by hand.
 */
#include "engine/input/key_names.h"

#include <set>
#include <string>

namespace engine {
namespace {

// The transparent comparator std::less<> lets count() take a string_view without building a
// std::string for each lookup.
const std::set<std::string, std::less<>>& KeyNames() {
  // Built on the first call and shared by later ones.
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> all = {"space",       "escape",
                                              "return",      "tab",
                                              "backspace",   "delete",
                                              "insert",      "home",
                                              "end",         "pageup",
                                              "pagedown",    "up",
                                              "down",        "left",
                                              "right",       "left shift",
                                              "right shift", "left ctrl",
                                              "right ctrl",  "left alt",
                                              "right alt",   "capslock",
                                              "-",           "=",
                                              "[",           "]",
                                              ";",           "'",
                                              ",",           ".",
                                              "/",           "\\",
                                              "`",           "keypad enter",
                                              "keypad +",    "keypad -"};
    for (char c = 'a'; c <= 'z'; ++c)
      all.insert(std::string(1, c));
    for (char c = '0'; c <= '9'; ++c) {
      all.insert(std::string(1, c));
      // Digits go in twice, since the two key groups are distinct: '7' adds both "7" and "keypad
      // 7".
      all.insert(std::string("keypad ") + c);
    }
    for (int f = 1; f <= 12; ++f)
      all.insert("f" + std::to_string(f));
    return all;
  }();
  return names;
}

}  // namespace

bool IsKeyName(std::string_view name) {
  // The match is exact, case included: "space" is found, "Space" is not.
  return KeyNames().count(name) > 0;
}

std::string KeyNameList() {
  return "a..z, 0..9, f1..f12, keypad 0..9, space, escape, return, tab, backspace, delete, "
         "insert, home, end, pageup, pagedown, up, down, left, right, left/right shift, "
         "left/right ctrl, left/right alt, capslock, keypad enter, keypad +, keypad -, or a "
         "punctuation key";
}

}  // namespace engine
