/*
 * Maps the property names in clip curves to pairs of functions that read and write that property
 * on an object. One registry holds the built-in transform and active bindings, those added through
 * Register, and those Resolve makes on demand from a component's reflected fields. Resolve tries
 * the full name, then the name without its channel letter, then the field table, and keeps what it
 * made for the next call. Each binding sits behind its own heap pointer, so the address Resolve
 * returns stays valid while the registry grows.
 */
#include "engine/anim/animation_binding.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/field_info.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

using Registry = std::map<std::string, std::unique_ptr<AnimationBinding>, std::less<>>;

// Captures a Transform getter and setter by member pointer, so one function serves position,
// angles and scale. The setter takes the whole vector, so a caller animating one channel must read
// first and change that channel in the result.
AnimationBinding VectorBinding(Vector3 (Transform::*getter)() const,
                               void (Transform::*setter)(const Vector3&)) {
  AnimationBinding binding;
  binding.channels = 3;
  binding.read = [getter](const GameObject& object, ChannelValues& values) {
    const Vector3 v = (object.transform().*getter)();
    // The unused fourth channel is zeroed, so no value from an earlier read lingers there.
    values = {v.x, v.y, v.z, 0};
    return true;
  };
  binding.write = [setter](GameObject& object, const ChannelValues& values) {
    (object.transform().*setter)({values[0], values[1], values[2]});
  };
  return binding;
}

AnimationBinding ActiveBinding() {
  AnimationBinding binding;
  binding.stepped = true;
  binding.read = [](const GameObject& object, ChannelValues& values) {
    values[0] = object.activeSelf() ? 1.0f : 0.0f;
    return true;
  };
  binding.write = [](GameObject& object, const ChannelValues& values) {
    // Exactly 0.5 counts as inactive. SetActive is called only on a change, so a clip holding the
    // state does not repeat the call every frame.
    const bool active = values[0] > 0.5f;
    if (object.activeSelf() != active) object.SetActive(active);
  };
  return binding;
}

// Built on the first call, so Register also works from static initialisers, whatever order they
// run in. The std::less<> comparator lets Resolve search with a string_view without making a
// string.
Registry& Bindings() {
  static Registry registry = [] {
    Registry made;
    made["localPosition"] = std::make_unique<AnimationBinding>(
        VectorBinding(&Transform::localPosition, &Transform::set_localPosition));
    made["localEulerAngles"] = std::make_unique<AnimationBinding>(
        VectorBinding(&Transform::localEulerAngles, &Transform::set_localEulerAngles));
    made["localScale"] = std::make_unique<AnimationBinding>(
        VectorBinding(&Transform::localScale, &Transform::set_localScale));
    made["active"] = std::make_unique<AnimationBinding>(ActiveBinding());
    return made;
  }();
  return registry;
}

// Accepts exactly one letter: "y" and "g" both give 1, while "" and "speed" give -1. That keeps
// "Sheep.speed" from being cut at its dot.
int ChannelOf(std::string_view suffix) {
  if (suffix.size() != 1) return -1;
  switch (suffix[0]) {
    case 'x':
    case 'r':
      return 0;
    case 'y':
    case 'g':
      return 1;
    case 'z':
    case 'b':
      return 2;
    case 'w':
    case 'a':
      return 3;
    default:
      return -1;
  }
}

// 0 means the field type cannot be animated; FieldBinding turns it into an error.
int ChannelsOfField(const std::string& typeName) {
  if (typeName == "float") return 1;
  if (typeName == "Vector2") return 2;
  if (typeName == "Vector3") return 3;
  if (typeName == "Vector4") return 4;
  return 0;
}

// "<Component type>.<field>" through the component's field table. Values go through JSON, which
// is slower than a registered binding but needs nothing from the component's module.
std::unique_ptr<AnimationBinding> FieldBinding(std::string_view property, std::string& error) {
  // Splits at the first dot: "Sheep.speed" gives type "Sheep" and field "speed". Resolve has
  // already taken off a channel letter.
  const std::size_t dot = property.find('.');
  if (dot == std::string_view::npos) {
    error = fmt::format("'{}' is no animatable property", property);
    return nullptr;
  }
  const std::string typeName(property.substr(0, dot));
  const std::string fieldName(property.substr(dot + 1));
  const TypeInfo* type = TypeRegistry::Find(typeName);
  // Only component types pass, since the binding reaches its target through GetComponent.
  if (type == nullptr || !type->IsA(Component::StaticType())) {
    error = fmt::format("'{}' is no animatable property and '{}' no component type", property,
                        typeName);
    return nullptr;
  }
  const FieldInfo* field = type->FindField(fieldName);
  // A missing field and a field of another type both end as 0 channels and share one error.
  const int channels = field != nullptr ? ChannelsOfField(field->typeName()) : 0;
  if (channels == 0) {
    error = fmt::format("{} has no float, vector or colour field '{}'", typeName, fieldName);
    return nullptr;
  }
  auto binding = std::make_unique<AnimationBinding>();
  binding->channels = channels;
  binding->read = [type, field, channels](const GameObject& object, ChannelValues& values) {
    // Looked up on every call, because one binding serves all objects that use the property name.
    // Returning false makes AnimationPose::Apply skip the object.
    Component* component = object.GetComponent(*type);
    if (component == nullptr) return false;
    WriteContext context;
    const Json json = field->Write(*component, context);
    for (int i = 0; i < channels; ++i)
      values[static_cast<std::size_t>(i)] =
          channels == 1 ? json.get<float>() : json[i].get<float>();
    return true;
  };
  binding->write = [type, field, channels](GameObject& object, const ChannelValues& values) {
    Component* component = object.GetComponent(*type);
    if (component == nullptr) return;
    // One channel travels as a bare number, more as an array. The channels > 1 test in the loop
    // keeps push_back away from the bare number.
    Json json = channels == 1 ? Json(values[0]) : Json::array();
    for (int i = 0; channels > 1 && i < channels; ++i)
      json.push_back(values[static_cast<std::size_t>(i)]);
    ReadContext context("animation");
    field->Read(*component, json, context);
    if (context.HasErrors()) context.LogErrors();
  };
  return binding;
}

}  // namespace

void AnimationBindings::Register(std::string property, AnimationBinding binding) {
  // Bound clips keep pointers to bindings: a replaced one is updated in place.
  auto& slot = Bindings()[std::move(property)];
  // A new name gets a null slot from operator[], which tells a first registration from a
  // replacement. A field binding that Resolve made earlier under this name is replaced in the same
  // way.
  if (slot) {
    *slot = std::move(binding);
  } else {
    slot = std::make_unique<AnimationBinding>(std::move(binding));
  }
}

// For "localPosition.y" the full name is not found, so base becomes "localPosition" and channel 1,
// which is below its 3 channels. For "Sheep.speed" the suffix is no channel letter, so the full
// name goes to FieldBinding and channel stays -1.
const AnimationBinding* AnimationBindings::Resolve(std::string_view property, int& channel,
                                                   std::string& error) {
  Registry& registry = Bindings();
  channel = -1;
  // The whole name first, then without a channel suffix.
  std::string_view base = property;
  auto found = registry.find(base);
  if (found == registry.end()) {
    const std::size_t dot = property.rfind('.');
    if (dot != std::string_view::npos && ChannelOf(property.substr(dot + 1)) >= 0) {
      base = property.substr(0, dot);
      channel = ChannelOf(property.substr(dot + 1));
      found = registry.find(base);
    }
  }
  if (found == registry.end()) {
    // Field bindings are made once per name and kept like registered ones.
    std::unique_ptr<AnimationBinding> made = FieldBinding(base, error);
    // Failures are not kept, so a name that is unknown now can still resolve once its binding is
    // registered.
    if (made == nullptr) return nullptr;
    found = registry.emplace(std::string(base), std::move(made)).first;
  }
  const AnimationBinding& binding = *found->second;
  // The -1 of a whole property always passes here. "active.y" asks for channel 1 of a one-channel
  // binding and is refused.
  if (channel >= binding.channels) {
    error =
        fmt::format("'{}' has {} channel(s); '{}' names another", base, binding.channels, property);
    return nullptr;
  }
  return &binding;
}

}  // namespace engine
