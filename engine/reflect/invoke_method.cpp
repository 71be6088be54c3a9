/*
 * Looks a method up by name on the target's runtime type and invokes it, returning a refusal that
 * names the type when there is no such method.
 */
#include "engine/reflect/invoke_method.h"

#include <fmt/format.h>

namespace engine {

InvokeResult InvokeMethod(Reflected& target, std::string_view name, const Argument& argument) {
  const MethodInfo* method = target.GetType().FindMethod(name);
  if (method == nullptr) {
    return InvokeResult::Refused(
        fmt::format("{} has no method '{}'", target.GetType().name(), name));
  }
  return method->Invoke(target, argument);
}

}  // namespace engine
