/*
 * Stores vectors, colours and quaternions as JSON arrays of floats, with two shared helpers doing
 * the element work. Vector4 also accepts a hex colour string or three numbers, but is written back
 * as four numbers. In each reader the target changes only after the whole value has been read
 * successfully.
 */
#include "engine/reflect/math_codecs.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/reflect/scalar_codecs.h"

namespace engine {
namespace detail {

bool ReadFloatArray(const Json& json, float* out, int count, ReadContext& context) {
  const auto size = static_cast<std::size_t>(count);
  if (!json.is_array() || json.size() != size) {
    context.Error("expected an array of {} numbers, found {}", count, DescribeJson(json));
    return false;
  }
  // Elements are collected here first so that a bad one leaves `out` untouched. The buffer limits
  // `count` to 4.
  float read[4] = {};
  bool ok = true;
  for (std::size_t i = 0; i < size; ++i) {
    ReadScope scope(context, i);
    // Read stands before `&& ok` so that it still runs after a failure and every bad element is
    // reported.
    ok = FieldCodec<float>::Read(json[i], read[i], context) && ok;
  }
  if (!ok) return false;
  std::copy(read, read + count, out);
  return true;
}

Json WriteFloatArray(const float* values, int count) {
  Json array = Json::array();
  for (int i = 0; i < count; ++i)
    array.push_back(FloatToJson(values[i]));
  return array;
}

}  // namespace detail

namespace {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text.front() != '#') return std::nullopt;
  // Starting from white leaves alpha at 1 when the text has only six digits.
  Color color = colors::white;
  // Each channel takes two digits after the '#'. "#FF8000" has 7 characters, so channels 0 to 2
  // are read at offsets 1, 3 and 5, giving 1, 128/255 (about 0.502) and 0.
  for (std::size_t channel = 0; 1 + 2 * channel < text.size(); ++channel) {
    const char* begin = text.data() + 1 + 2 * channel;
    std::uint8_t byte = 0;
    const auto parsed = std::from_chars(begin, begin + 2, byte, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "1G" parses as
    // 1; comparing the end pointer refuses it.
    if (parsed.ec != std::errc() || parsed.ptr != begin + 2) return std::nullopt;
    color[static_cast<glm::length_t>(channel)] = static_cast<float>(byte) / 255.0f;
  }
  return color;
}

}  // namespace

bool FieldCodec<Vector2>::Read(const Json& json, Vector2& value, ReadContext& context) {
  return detail::ReadFloatArray(json, glm::value_ptr(value), 2, context);
}

Json FieldCodec<Vector2>::Write(const Vector2& value, WriteContext&) {
  return detail::WriteFloatArray(glm::value_ptr(value), 2);
}

bool FieldCodec<Vector3>::Read(const Json& json, Vector3& value, ReadContext& context) {
  return detail::ReadFloatArray(json, glm::value_ptr(value), 3, context);
}

Json FieldCodec<Vector3>::Write(const Vector3& value, WriteContext&) {
  return detail::WriteFloatArray(glm::value_ptr(value), 3);
}

bool FieldCodec<Vector4>::Read(const Json& json, Vector4& value, ReadContext& context) {
  if (json.is_string()) {
    const auto color = ParseHexColor(json.get_ref<const std::string&>());
    if (!color) {
      context.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", DescribeJson(json));
      return false;
    }
    value = *color;
    return true;
  }
  // Three numbers are an opaque colour: [1, 0, 0] reads as (1, 0, 0, 1). Any other length falls
  // through and must be 4.
  if (json.is_array() && json.size() == 3) {
    Vector3 rgb;
    if (!detail::ReadFloatArray(json, glm::value_ptr(rgb), 3, context)) return false;
    value = Vector4(rgb, 1.0f);
    return true;
  }
  return detail::ReadFloatArray(json, glm::value_ptr(value), 4, context);
}

Json FieldCodec<Vector4>::Write(const Vector4& value, WriteContext&) {
  return detail::WriteFloatArray(glm::value_ptr(value), 4);
}

bool FieldCodec<Quaternion>::Read(const Json& json, Quaternion& value, ReadContext& context) {
  float xyzw[4];
  if (!detail::ReadFloatArray(json, xyzw, 4, context)) return false;
  value = MakeQuaternion(xyzw[0], xyzw[1], xyzw[2], xyzw[3]);
  return true;
}

Json FieldCodec<Quaternion>::Write(const Quaternion& value, WriteContext&) {
  // Naming the members fixes the stored order as x, y, z, w, whatever order the quaternion type
  // uses in memory. Read takes them in the same order.
  const float xyzw[4] = {value.x, value.y, value.z, value.w};
  return detail::WriteFloatArray(xyzw, 4);
}

}  // namespace engine
