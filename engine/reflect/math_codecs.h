#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/types.h"
#include "engine/reflect/field_codec.h"

namespace engine {

namespace detail {
// Reads an array of exactly `count` numbers into `out` (all or nothing).
bool ReadFloatArray(const Json& json, float* out, int count, ReadContext& context);
Json WriteFloatArray(const float* values, int count);
}  // namespace detail

// [x, y]
template <>
struct FieldCodec<Vector2> {
  static std::string TypeName() { return "Vector2"; }
  static bool Read(const Json& json, Vector2& value, ReadContext& context);
  static Json Write(const Vector2& value, WriteContext& context);
};

// [x, y, z]
template <>
struct FieldCodec<Vector3> {
  static std::string TypeName() { return "Vector3"; }
  static bool Read(const Json& json, Vector3& value, ReadContext& context);
  static Json Write(const Vector3& value, WriteContext& context);
};

// Vector4 and Color are one type: [x, y, z, w], or for colours [r, g, b] (opaque), "#RRGGBB"
// and "#RRGGBBAA" (each channel / 255, no gamma conversion).
template <>
struct FieldCodec<Vector4> {
  static std::string TypeName() { return "Vector4"; }
  static bool Read(const Json& json, Vector4& value, ReadContext& context);
  static Json Write(const Vector4& value, WriteContext& context);
};

// [x, y, z, w]
template <>
struct FieldCodec<Quaternion> {
  static std::string TypeName() { return "Quaternion"; }
  static bool Read(const Json& json, Quaternion& value, ReadContext& context);
  static Json Write(const Quaternion& value, WriteContext& context);
};

}  // namespace engine
