#pragma once

#include <string>
#include <type_traits>

#include "engine/reflect/codecs.h"
#include "engine/reflect/field_info.h"

namespace engine::detail {

// Finds the part of a reflected object that is a Class, for fields declared by Class.
template <typename Class>
class FieldOf : public FieldInfo {
 public:
  using FieldInfo::FieldInfo;

 protected:
  void* OwnerPart(Reflected& object) const override {
    if constexpr (std::is_base_of_v<Reflected, Class>) {
      return static_cast<Class*>(&object);
    } else {
      return nullptr;  // Records are never reflected objects; Read refuses them before this.
    }
  }
  const void* OwnerPart(const Reflected& object) const override {
    if constexpr (std::is_base_of_v<Reflected, Class>) {
      return static_cast<const Class*>(&object);
    } else {
      return nullptr;
    }
  }
};

// A data member, read in place.
template <typename Class, typename M>
class MemberField final : public FieldOf<Class> {
 public:
  MemberField(std::string name, const TypeInfo& owner, M Class::*member)
      : FieldOf<Class>(std::move(name), owner), member_(member) {}

  std::string typeName() const override { return FieldCodec<M>::TypeName(); }

  void ReadAt(void* object, const Json& value, ReadContext& context) const override {
    FieldCodec<M>::Read(value, static_cast<Class*>(object)->*member_, context);
  }

  Json WriteAt(const void* object, WriteContext& context) const override {
    return FieldCodec<M>::Write(static_cast<const Class*>(object)->*member_, context);
  }

 private:
  M Class::*member_;
};

}  // namespace engine::detail
