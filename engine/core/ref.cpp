/*
 * Reports access through a dead Ref by throwing MissingReferenceError with a readable type name.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <fmt/format.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

void ThrowMissingReference(const char* typeName) {
  int status = 0;
  // The demangled name is allocated with malloc, so std::free releases it; if demangling fails,
  // the raw name is used.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
  throw MissingReferenceError(fmt::format("The {} has been destroyed but is still being accessed",
                                          status == 0 ? readable.get() : typeName));
}

}  // namespace engine::detail
