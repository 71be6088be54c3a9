#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/reflect/reflected.h"

namespace engine {

// The optional argument a designer wires to a callback. The alternatives are in ArgumentKind order.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Reflected*>;

enum class ArgumentKind { None, Bool, Int, Float, String, Object };

inline ArgumentKind KindOf(const Argument& argument) {
  static_assert(std::variant_size_v<Argument> == 6, "keep ArgumentKind in step with Argument");
  return static_cast<ArgumentKind>(argument.index());
}

std::string_view ToString(ArgumentKind kind);

}  // namespace engine
