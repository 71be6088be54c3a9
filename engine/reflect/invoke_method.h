#pragma once

#include <string_view>

#include "engine/reflect/argument.h"
#include "engine/reflect/method_info.h"

namespace engine {

// Calls the method of `target`'s type (or a base) registered as `name`.
InvokeResult InvokeMethod(Reflected& target, std::string_view name, const Argument& argument = {});

}  // namespace engine
