#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Up to four float channels of one animated property (x, y, z or r, g, b, a).
using ChannelValues = std::array<float, 4>;

// How clips read and write one property of an animated object. Clip curves name a property with
// an optional channel: "localPosition.x", "active", "material.color.a", "Sheep.speed".
struct AnimationBinding {
  int channels = 1;
  // Values hold until the next key and are never blended (e.g. the active state).
  bool stepped = false;
  // False when the object lacks what the property belongs to (e.g. no renderer).
  std::function<bool(const GameObject&, ChannelValues&)> read;
  std::function<void(GameObject&, const ChannelValues&)> write;
};

// The property names clips may animate. Transform properties and the active state are built in;
// other modules register theirs at start-up (render: "material.color"). A name not registered
// falls back to "<Component type>.<field>" for float, Vector and Color fields of a component's
// field table.
class AnimationBindings {
 public:
  // Replaces a binding of the same name (clips bound to it use the new one).
  static void Register(std::string property, AnimationBinding binding);
  // Null, with `error` set, for an unknown property. `channel` is the channel index a suffix
  // (".x", ".g"...) names, or -1 for the whole property.
  static const AnimationBinding* Resolve(std::string_view property, int& channel,
                                         std::string& error);
};

}  // namespace engine
