#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/reflected.h"

namespace engine {

class FieldInfo;
class MethodInfo;
template <typename T>
class TypeBuilder;

// Reflected classes are created by name and referred to through pointers; records are plain
// structs held by value (FG_RECORD) that only carry fields.
enum class TypeKind { Object, Record };

// What one class declares about itself: its name, its base, how to make one, its fields and its
// wireable methods. Fields and methods are added by TypeBuilder in the class's source file.
class TypeInfo {
 public:
  using Factory = std::unique_ptr<Reflected> (*)();
  // A rule the read fields keep together: given the object (or the record, the other is null),
  // the problem, or an empty text.
  using Check = std::function<std::string(const Reflected* object, const void* record)>;

  TypeInfo(std::string name, const TypeInfo* base, Factory factory,
           TypeKind kind = TypeKind::Object);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;
  ~TypeInfo();

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  TypeKind kind() const { return kind_; }
  bool IsRecord() const { return kind_ == TypeKind::Record; }
  bool IsA(const TypeInfo& other) const;
  // Null for abstract classes and records.
  bool CanCreate() const { return factory_ != nullptr; }
  std::unique_ptr<Reflected> Create() const;

  // Declared by this class, in declaration order.
  const std::vector<const FieldInfo*>& fields() const { return fields_; }
  // The bases' fields first, then this class's, each in declaration order.
  const std::vector<const FieldInfo*>& AllFields() const { return allFields_; }
  // Searches the bases too.
  const FieldInfo* FindField(std::string_view name) const;

  // Declared by this class, in declaration order.
  const std::vector<const MethodInfo*>& methods() const { return methods_; }
  // Searches the bases too.
  const MethodInfo* FindMethod(std::string_view name) const;

  // Declared by this class, in declaration order.
  const std::vector<Check>& checks() const { return checks_; }

 private:
  template <typename T>
  friend class TypeBuilder;

  void AddField(std::unique_ptr<FieldInfo> field);
  void AddMethod(std::unique_ptr<MethodInfo> method);
  void AddCheck(Check check) { checks_.push_back(std::move(check)); }

  std::string name_;
  const TypeInfo* base_;
  Factory factory_;
  TypeKind kind_;
  std::vector<std::unique_ptr<FieldInfo>> ownedFields_;
  std::vector<const FieldInfo*> fields_;
  std::vector<const FieldInfo*> allFields_;
  std::vector<std::unique_ptr<MethodInfo>> ownedMethods_;
  std::vector<const MethodInfo*> methods_;
  std::vector<Check> checks_;
};

namespace detail {
// A type table that cannot be right (two fields of one name...) stops the program before main.
[[noreturn]] void FailTypeDefinition(const std::string& message);

template <typename T>
std::unique_ptr<Reflected> Construct() {
  return std::make_unique<T>();
}

template <typename T>
constexpr TypeInfo::Factory FactoryFor() {
  if constexpr (!std::is_base_of_v<Reflected, T> || std::is_abstract_v<T> ||
                !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return &Construct<T>;
  }
}

template <typename T>
constexpr TypeKind KindOf() {
  return std::is_base_of_v<Reflected, T> ? TypeKind::Object : TypeKind::Record;
}

template <typename Base>
const TypeInfo* StaticTypeOf() {
  if constexpr (std::is_same_v<Base, Reflected> || std::is_void_v<Base>) {
    return nullptr;
  } else {
    return &Base::StaticType();
  }
}
}  // namespace detail

}  // namespace engine

// In the class body: declares the class's type. `Base` is its reflected base class, or
// engine::Reflected for a root. The members after it are private.
#define FG_REFLECTED(Class, Base)                      \
 public:                                               \
  using ReflectedBase = Base;                          \
  static const ::engine::TypeInfo& StaticType();       \
  const ::engine::TypeInfo& GetType() const override { \
    return Class::StaticType();                        \
  }                                                    \
                                                       \
 private:                                              \
  static void DescribeType(::engine::TypeBuilder<Class>& type);

// In the body of a plain struct held by value: declares its field table. The members after it
// are public.
#define FG_RECORD(Class)                                        \
 public:                                                        \
  using ReflectedBase = void;                                   \
  static const ::engine::TypeInfo& StaticType();                \
                                                                \
 private:                                                       \
  static void DescribeType(::engine::TypeBuilder<Class>& type); \
                                                                \
 public:

// In the class's source file, at namespace scope of the class: defines the type and registers it
// by name before main. The body that follows receives `type`, a TypeBuilder<Class>&; it is a
// member of the class, so private members can be described.
#define FG_DEFINE_TYPE(Class) FG_DEFINE_TYPE_NAMED(Class, #Class)

// The same, for a class whose name another class already has in another namespace: content
// names it `Name` (the namespace with it, as "shop::SelectionContext").
#define FG_DEFINE_TYPE_NAMED(Class, Name)                                                       \
  const ::engine::TypeInfo& Class::StaticType() {                                               \
    static_assert(                                                                              \
        std::is_void_v<Class::ReflectedBase> || std::is_base_of_v<Class::ReflectedBase, Class>, \
        #Class " does not derive from the base named in FG_REFLECTED");                         \
    static const ::engine::TypeInfo& info = ::engine::TypeBuilder<Class>::Build(                \
        Name, ::engine::detail::StaticTypeOf<Class::ReflectedBase>(),                           \
        ::engine::detail::FactoryFor<Class>(), &Class::DescribeType);                           \
    return info;                                                                                \
  }                                                                                             \
  [[maybe_unused]] static const ::engine::TypeInfo& Class##_registered = Class::StaticType();   \
  void Class::DescribeType([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
