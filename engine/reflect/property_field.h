#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/member_field.h"

namespace engine::detail {

// A value reached through a getter and a setter. The value is read into a copy of the current one
// and handed to the setter only if it was read without any error, so the setter never sees a
// half-read value. References must not be read through properties: the copy does not outlive
// the read.
template <typename Class, typename Getter, typename Setter>
class PropertyField final : public FieldOf<Class> {
 public:
  using Value = std::remove_cvref_t<std::invoke_result_t<const Getter&, const Class&>>;

  PropertyField(std::string name, const TypeInfo& owner, Getter getter, Setter setter)
      : FieldOf<Class>(std::move(name), owner),
        getter_(std::move(getter)),
        setter_(std::move(setter)) {}

  std::string typeName() const override { return FieldCodec<Value>::TypeName(); }

  void ReadAt(void* object, const Json& value, ReadContext& context) const override {
    Class& owner = *static_cast<Class*>(object);
    Value read = std::invoke(getter_, std::as_const(owner));
    const std::size_t errorsBefore = context.errors().size();
    if (FieldCodec<Value>::Read(value, read, context) && context.errors().size() == errorsBefore) {
      std::invoke(setter_, owner, std::move(read));
    }
  }

  Json WriteAt(const void* object, WriteContext& context) const override {
    return FieldCodec<Value>::Write(std::invoke(getter_, *static_cast<const Class*>(object)),
                                    context);
  }

 private:
  Getter getter_;
  Setter setter_;
};

}  // namespace engine::detail
