/*
 * Adapts a member function pointer to the MethodInfo interface, so that it can be called with a
 * single Argument. The function's signature is taken apart at compile time: its sole parameter,
 * stripped of const and reference, selects a ParameterTraits that gives the argument kind and the
 * way to extract it. The constructor passes the kind and any required class to MethodInfo, and
 * Call later unpacks the argument and invokes the method.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/reflect/method_info.h"

namespace engine::detail {

// Left undefined for anything but a member function pointer. The const and noexcept forms need
// their own specialisations because those qualifiers are part of the function's type.
template <typename F>
struct MemberFunctionTraits;
template <typename C, typename R, typename... A>
struct MemberFunctionTraits<R (C::*)(A...)> {
  using Class = C;
  using Parameters = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct MemberFunctionTraits<R (C::*)(A...) const> : MemberFunctionTraits<R (C::*)(A...)> {};
template <typename C, typename R, typename... A>
struct MemberFunctionTraits<R (C::*)(A...) noexcept> : MemberFunctionTraits<R (C::*)(A...)> {};
template <typename C, typename R, typename... A>
struct MemberFunctionTraits<R (C::*)(A...) const noexcept> : MemberFunctionTraits<R (C::*)(A...)> {
};

// Depends on P so that the static_assert below fires only when an unsupported parameter type is
// really used, not when the template is parsed.
template <typename P>
inline constexpr bool kNotAnArgumentType = false;

// How a method's parameter type is taken from an Argument.
template <typename P>
struct ParameterTraits {
  static_assert(kNotAnArgumentType<P>,
                "a wireable method takes bool, int, float, a string or a pointer to a reflected "
                "class");
};
template <>
struct ParameterTraits<bool> {
  static constexpr ArgumentKind kKind = ArgumentKind::Bool;
  static bool Get(const Argument& argument) { return std::get<bool>(argument); }
};
template <>
struct ParameterTraits<int> {
  static constexpr ArgumentKind kKind = ArgumentKind::Int;
  static int Get(const Argument& argument) { return std::get<int>(argument); }
};
template <>
struct ParameterTraits<float> {
  static constexpr ArgumentKind kKind = ArgumentKind::Float;
  static float Get(const Argument& argument) { return std::get<float>(argument); }
};
template <>
struct ParameterTraits<std::string> {
  static constexpr ArgumentKind kKind = ArgumentKind::String;
  // Returns a reference into the argument, so no copy is made here; a method that takes a
  // string_view must not keep it longer than the argument lives.
  static const std::string& Get(const Argument& argument) {
    return std::get<std::string>(argument);
  }
};
template <>
struct ParameterTraits<std::string_view> : ParameterTraits<std::string> {};
template <typename P>
requires std::is_base_of_v<Reflected, std::remove_const_t<P>>
struct ParameterTraits<P*> {
  static constexpr ArgumentKind kKind = ArgumentKind::Object;
  static P* Get(const Argument& argument) {
    // The cast is unchecked: the object must already be known to be a P, or be null, which stays
    // null.
    return static_cast<P*>(std::get<Reflected*>(argument));
  }
};

template <typename Parameters>
struct SoleParameter {
  using Type = void;
};
// Stripping const and reference lets a method taking `const std::string&` use the traits of
// std::string. With no parameter the type stays void.
template <typename A>
struct SoleParameter<std::tuple<A>> {
  using Type = std::remove_cvref_t<A>;
};

template <typename P>
const TypeInfo* ParameterTypeOf() {
  if constexpr (std::is_pointer_v<P>) {
    using Pointee = std::remove_const_t<std::remove_pointer_t<P>>;
    // A plain Reflected pointer asks for no particular class, so it yields null just as
    // non-pointer parameters do.
    if constexpr (!std::is_same_v<Pointee, Reflected>) return &Pointee::StaticType();
  }
  return nullptr;
}

// A member function of T (or a base) taking nothing or one parameter.
template <typename T, typename F>
class BoundMethod final : public MethodInfo {
  using Parameters = typename MemberFunctionTraits<F>::Parameters;
  using Parameter = typename SoleParameter<Parameters>::Type;
  // Inherited methods pass: for a method declared in a base, Class is that base while T is the
  // derived type.
  static_assert(std::is_base_of_v<typename MemberFunctionTraits<F>::Class, T>,
                "the method belongs to another class");
  static_assert(std::tuple_size_v<Parameters> <= 1, "a wireable method takes at most one argument");

 public:
  BoundMethod(std::string name, const TypeInfo& owner, F method)
      : MethodInfo(std::move(name), owner, Kind(), ParameterType()), method_(method) {}

 private:
  static constexpr ArgumentKind Kind() {
    // The branch must be made at compile time, since ParameterTraits<void> would trip the
    // static_assert.
    if constexpr (std::tuple_size_v<Parameters> == 0) {
      return ArgumentKind::None;
    } else {
      return ParameterTraits<Parameter>::kKind;
    }
  }
  static const TypeInfo* ParameterType() {
    if constexpr (std::tuple_size_v<Parameters> == 0) {
      return nullptr;
    } else {
      return ParameterTypeOf<Parameter>();
    }
  }

  void Call(Reflected& target, const Argument& argument) const override {
    // Also unchecked: `target` must be a T or derive from it before this is called.
    T& object = static_cast<T&>(target);
    if constexpr (std::tuple_size_v<Parameters> == 0) {
      std::invoke(method_, object);
    } else {
      std::invoke(method_, object, ParameterTraits<Parameter>::Get(argument));
    }
  }

  F method_;
};

}  // namespace engine::detail
