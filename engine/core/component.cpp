/*
 * Forwards a component's transform, name and tag to its game object, so renaming a component
 * renames the whole object; all of this needs the owner pointer, which is set only after
 * construction.
 */
#include "engine/core/component.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Component) {}

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

void Component::set_name(std::string name) {
  gameObject_->set_name(std::move(name));
}

const std::string& Component::tag() const {
  return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

}  // namespace engine
