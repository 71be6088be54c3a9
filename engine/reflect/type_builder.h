#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/bound_method.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/member_field.h"
#include "engine/reflect/property_field.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {

// Describes the class T: the body of FG_DEFINE_TYPE receives one. Every call returns the builder,
// so a table reads as one chain:
//
//   type.Field("speed", &Sheep::speed_)
//       .Property("colour", &Sheep::colour, &Sheep::SetColour)
//       .Method("Flee", &Sheep::Flee);
template <typename T>
class TypeBuilder {
 public:
  using Describe = void (*)(TypeBuilder<T>&);

  static const TypeInfo& Build(const char* name, const TypeInfo* base, TypeInfo::Factory factory,
                               Describe describe) {
    // Types live for the whole process, like the registry that names them.
    auto* info = new TypeInfo(name, base, factory, detail::KindOf<T>());
    TypeBuilder<T> builder(*info);
    describe(builder);
    TypeRegistry::Add(*info);
    return *info;
  }

  // A data member of T or of a base class (the field then belongs to T's table).
  template <typename M, typename C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(!std::is_function_v<M>, "use Method or Property for member functions");
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
    M T::*ownMember = member;
    info_.AddField(std::make_unique<detail::MemberField<T, M>>(std::move(name), info_, ownMember));
    return *this;
  }

  // A value behind accessors: `getter(const T&)` returns it, `setter(T&, value)` stores it
  // (member function pointers or callables).
  template <typename Getter, typename Setter>
  TypeBuilder& Property(std::string name, Getter getter, Setter setter) {
    using Field = detail::PropertyField<T, Getter, Setter>;
    static_assert(std::is_invocable_v<const Setter&, T&, typename Field::Value>,
                  "the setter does not take what the getter returns");
    info_.AddField(
        std::make_unique<Field>(std::move(name), info_, std::move(getter), std::move(setter)));
    return *this;
  }

  // A member function designers may wire by name: no parameter, or one of bool, int, float,
  // std::string (or const&/string_view) or a pointer to a reflected class.
  template <typename F>
  TypeBuilder& Method(std::string name, F method) {
    static_assert(std::is_member_function_pointer_v<F>, "Method takes a member function");
    info_.AddMethod(std::make_unique<detail::BoundMethod<T, F>>(std::move(name), info_, method));
    return *this;
  }

  // A rule the fields keep together that no one field's reading can see (a list that must not
  // be empty, a field that another one needs): `check(const T&)` returns the problem, or an empty
  // text. It runs after every read of a T that went well (a content file, an override, a stored
  // record), so content that breaks it is refused at load and by the validator.
  template <typename F>
  TypeBuilder& Check(F check) {
    static_assert(std::is_invocable_r_v<std::string, const F&, const T&>,
                  "a check takes const T& and returns the problem as a string");
    info_.AddCheck([check = std::move(check)](const Reflected* object, const void* record) {
      if constexpr (std::is_base_of_v<Reflected, T>) {
        return std::string(check(*static_cast<const T*>(object)));
      } else {
        return std::string(check(*static_cast<const T*>(record)));
      }
    });
    return *this;
  }

  TypeInfo& info() { return info_; }

 private:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}
  TypeInfo& info_;
};

}  // namespace engine
