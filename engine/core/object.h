#pragma once

#include <string>

#include "engine/core/object_handle.h"
#include "engine/reflect/reflected.h"
#include "engine/reflect/type_info.h"

namespace engine {

// Base of everything that lives in the world and can be destroyed: game objects and components.
// Its handle is what Ref<T> holds.
class Object : public Reflected {
  FG_REFLECTED(Object, Reflected)

 public:
  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectHandle handle() const { return handle_; }
  // Distinct for every object made in this process.
  std::uint64_t instanceId() const { return instanceId_; }

  virtual const std::string& name() const;
  virtual void set_name(std::string name);

 private:
  ObjectHandle handle_;
  std::uint64_t instanceId_;
  std::string name_;
};

// True while `object` is not null and not yet destroyed.
bool IsAlive(const Object* object);

}  // namespace engine
