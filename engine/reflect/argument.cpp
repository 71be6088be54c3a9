/*
 * Gives each argument kind a readable name.
 */
#include "engine/reflect/argument.h"

namespace engine {

std::string_view ToString(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no argument";
    case ArgumentKind::Bool:
      return "bool";
    case ArgumentKind::Int:
      return "int";
    case ArgumentKind::Float:
      return "float";
    case ArgumentKind::String:
      return "string";
    case ArgumentKind::Object:
      return "object";
  }
  // Reached only by a value outside the enumerators; having no default lets compilers warn about
  // an unhandled kind.
  return "unknown";
}

}  // namespace engine
