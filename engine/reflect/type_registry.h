#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/type_info.h"

namespace engine {

// Every type defined with FG_DEFINE_TYPE, by name. Filled before main; read-only afterwards.
class TypeRegistry {
 public:
  static const TypeInfo* Find(std::string_view name);
  // In registration order.
  static const std::vector<const TypeInfo*>& All();
  // Every creatable type that is `base` or derives from it.
  static std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);

  static void Add(const TypeInfo& type);
};

}  // namespace engine
