#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

// Thrown when code reaches through a Ref whose target is gone. Callbacks catch it at their
// boundary, so one stale reference never stops the frame.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
[[noreturn]] void ThrowMissingReference(const char* typeName);

template <typename T>
ObjectHandle HandleOf(const T* target) {
  if (target == nullptr) return {};
  if constexpr (std::is_base_of_v<Object, T>) {
    return target->handle();
  } else {
    // An interface implemented by a component.
    const auto* object = dynamic_cast<const Object*>(target);
    return object != nullptr ? object->handle() : ObjectHandle{};
  }
}
}  // namespace detail

// A weak handle to an object or component (or an interface a component implements). It reads
// as null once its target is destroyed; hold a Ref wherever a pointer would outlive a call.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : target_(target), handle_(detail::HandleOf(target)) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return ObjectTable::IsLive(handle_) ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (target == nullptr) detail::ThrowMissingReference(typeid(T).name());
    return *target;
  }
  void reset() { *this = Ref(); }

  // Two gone references compare equal, as do a gone reference and null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace engine

// Ref fields of reflected types are read and written through this codec.
#include "engine/core/ref_codec.h"
