/*
 * Gives each object a table handle and a rising instance id for its lifetime.
 */
#include "engine/core/object.h"

#include <utility>

#include "engine/reflect/type_builder.h"

namespace engine {
namespace {
// Starts at 1, leaving 0 free to mean no component in ComponentsStamp.
std::uint64_t nextInstanceId = 1;
}

FG_DEFINE_TYPE(Object) {}

Object::Object() : handle_(ObjectTable::Add(this)), instanceId_(nextInstanceId++) {}

Object::~Object() {
  // Retires the slot's generation, so handles still held elsewhere stop resolving.
  ObjectTable::Remove(handle_);
}

const std::string& Object::name() const {
  return name_;
}

void Object::set_name(std::string name) {
  name_ = std::move(name);
}

bool IsAlive(const Object* object) {
  return object != nullptr && ObjectTable::IsLive(object->handle());
}

}  // namespace engine
