#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace flockguard {

// The numeric format strings designers write in content, read the way the studio's other games
// read them, in the invariant culture ("." before decimals, "," between groups of three):
// - standard: a letter and an optional precision: "D" (integers; "D6" pads to six digits), "F"
//   (fixed, "F0" and "F2"), "N" (fixed with groups, "N0"), "E" (scientific), "G" (general: 15
//   significant digits of a double, 7 of a float, all of an integer, unless a precision says),
//   "R" (the shortest text that reads back as the same value), "P" (percent); no format is "G";
// - custom: "0" (a digit, or zero), "#" (a digit when there is one), ".", "," (groups, or a
//   division by 1000 just before the point), "%", "\" and quotes for literal text, ";" between the
//   positive, negative and zero sections: "000000", "0.#", "#,##0";
// - composite: "{index[,width][:format]}" items in literal text, "{{" and "}}" for braces: "x{0}",
//   "{0}/{1}".
// Roundings take a half away from zero, on the exact value ("F0" of 2.5 is "3", of -0.5 is "-1");
// a value that rounds to zero shows no minus sign. The general format shows a float's 0.6f × 100
// as "60", not "60.000004"; custom formats too first round to its digits. A format that cannot be
// read is reported once in the log, naming the format and the fault, and the value is shown in the
// general format (a composite item that cannot be filled stays as written).
class NumericFormat {
 public:
  using Argument = std::variant<std::int64_t, double, float, std::string_view>;

  static std::string Number(std::int64_t value, std::string_view format = {});
  static std::string Number(int value, std::string_view format = {}) {
    return Number(static_cast<std::int64_t>(value), format);
  }
  static std::string Number(double value, std::string_view format = {});
  static std::string Number(float value, std::string_view format = {});

  static std::string Composite(std::string_view format, std::span<const Argument> arguments);
  template <typename... Args>
  static std::string Composite(std::string_view format, const Args&... arguments) {
    const Argument list[] = {Wrap(arguments)..., Argument(std::int64_t{0})};
    return Composite(format, std::span<const Argument>(list, sizeof...(Args)));
  }

 private:
  static Argument Wrap(int value) { return std::int64_t{value}; }
  static Argument Wrap(std::int64_t value) { return value; }
  static Argument Wrap(double value) { return value; }
  static Argument Wrap(float value) { return value; }
  static Argument Wrap(std::string_view value) { return value; }
  static Argument Wrap(const std::string& value) { return std::string_view(value); }
  static Argument Wrap(const char* value) { return std::string_view(value); }
};

}  // namespace flockguard
