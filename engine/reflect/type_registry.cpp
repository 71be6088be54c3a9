/*
 * Keeps one process-wide list of types and searches it by name from front to back. It stores plain
 * pointers and owns nothing, so a registered type must live as long as the list is used.
 */
#include "engine/reflect/type_registry.h"

#include <algorithm>

namespace engine {
namespace {

// A function-local static is built on first use, so types can register from static initializers of
// other source files in whatever order those run.
std::vector<const TypeInfo*>& Types() {
  static std::vector<const TypeInfo*> types;
  return types;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
  for (const TypeInfo* type : Types()) {
    if (type->name() == name) return type;
  }
  return nullptr;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
  return Types();
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) {
  std::vector<const TypeInfo*> result;
  std::copy_if(Types().begin(), Types().end(), std::back_inserter(result),
               [&](const TypeInfo* type) { return type->CanCreate() && type->IsA(base); });
  return result;
}

void TypeRegistry::Add(const TypeInfo& type) {
  // Content names types, so two types of one name would make loading pick one silently.
  if (Find(type.name()) != nullptr) {
    detail::FailTypeDefinition("two types are named " + type.name());
  }
  Types().push_back(&type);
}

}  // namespace engine
