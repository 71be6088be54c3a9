#pragma once

#include <string>

#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/write_context.h"

namespace engine {

// One entry of a type's field table: reads and writes one member of an owner object from and to
// JSON. Made by TypeBuilder::Field and TypeBuilder::Property.
class FieldInfo {
 public:
  FieldInfo(std::string name, const TypeInfo& owner) : name_(std::move(name)), owner_(owner) {}
  virtual ~FieldInfo() = default;
  FieldInfo(const FieldInfo&) = delete;
  FieldInfo& operator=(const FieldInfo&) = delete;

  const std::string& name() const { return name_; }
  // The type that declares the field.
  const TypeInfo& owner() const { return owner_; }
  // For listings: "float", "vector<Price>", "any Reward"...
  virtual std::string typeName() const = 0;

  // `object` must be an owner() or derive from it. A wrong value is reported to `context` and
  // leaves the member as it was; the caller sets the path (usually to the member's name).
  void Read(Reflected& object, const Json& value, ReadContext& context) const;
  Json Write(const Reflected& object, WriteContext& context) const;

  // For records: `object` points to exactly an owner().
  virtual void ReadAt(void* object, const Json& value, ReadContext& context) const = 0;
  virtual Json WriteAt(const void* object, WriteContext& context) const = 0;

 protected:
  // `object` as a pointer to the owner class, for ReadAt and WriteAt.
  virtual void* OwnerPart(Reflected& object) const = 0;
  virtual const void* OwnerPart(const Reflected& object) const = 0;

 private:
  std::string name_;
  const TypeInfo& owner_;
};

}  // namespace engine
