/*
 * Keeps the field and method tables of one type and looks names up in them, bases included.
 * Inherited fields are copied into allFields_ at construction, while inherited methods are found
 * by walking the base_ chain. A base must therefore have all its fields before a type derived from
 * it is constructed. A clashing definition prints a message and aborts.
 */
#include "engine/reflect/type_info.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/reflect/field_info.h"
#include "engine/reflect/method_info.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory, TypeKind kind)
    : name_(std::move(name)), base_(base), factory_(factory), kind_(kind) {
  // Only pointers are copied: the base still owns these fields and has to outlive this type.
  if (base_ != nullptr) allFields_ = base_->allFields_;
}

// Defined here because the unique_ptr members need the complete FieldInfo and MethodInfo to delete
// them.
TypeInfo::~TypeInfo() = default;

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
    // Types are compared by address, so a class must have a single TypeInfo. A type counts as
    // being itself.
    if (type == &other) return true;
  }
  return false;
}

std::unique_ptr<Reflected> TypeInfo::Create() const {
  if (factory_ == nullptr) return nullptr;
  return factory_();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const FieldInfo* field : allFields_) {
    if (field->name() == name) return field;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  // The walk starts at the most derived type, so a method declared again there hides the base's.
  for (const TypeInfo* type = this; type != nullptr; type = type->base_) {
    for (const MethodInfo* method : type->methods_) {
      if (method->name() == name) return method;
    }
  }
  return nullptr;
}

void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
  // FindField sees inherited fields as well, so a field cannot shadow one of a base.
  if (FindField(field->name()) != nullptr) {
    detail::FailTypeDefinition(name_ + " declares field '" + field->name() +
                               "' twice or over a base's field");
  }
  // The raw pointers are taken before the move, which leaves `field` null.
  fields_.push_back(field.get());
  allFields_.push_back(field.get());
  ownedFields_.push_back(std::move(field));
}

void TypeInfo::AddMethod(std::unique_ptr<MethodInfo> method) {
  for (const MethodInfo* existing : methods_) {
    if (existing->name() == method->name()) {
      detail::FailTypeDefinition(name_ + " declares method '" + method->name() + "' twice");
    }
  }
  methods_.push_back(method.get());
  ownedMethods_.push_back(std::move(method));
}

namespace detail {
void FailTypeDefinition(const std::string& message) {
  std::fprintf(stderr, "type definition error: %s\n", message.c_str());
  std::abort();
}
}  // namespace detail

}  // namespace engine
