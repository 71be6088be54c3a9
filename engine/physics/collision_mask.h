#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/field_codec.h"

namespace engine {

// A designer-set set of collision layers. Content writes it as a list of layer names
// (["Ground", "Enemy"]) or as the bit mask itself.
struct CollisionMask {
  std::uint32_t value = 0;

  bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (value & (1u << static_cast<unsigned>(layer))) != 0;
  }
  friend bool operator==(const CollisionMask&, const CollisionMask&) = default;
};

template <>
struct FieldCodec<CollisionMask> {
  static std::string TypeName() { return "layer mask"; }
  static bool Read(const Json& json, CollisionMask& value, ReadContext& context);
  static Json Write(const CollisionMask& value, WriteContext& context);
};

}  // namespace engine
