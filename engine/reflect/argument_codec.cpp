/*
 * Turns a callback argument into JSON and back, with the JSON type choosing which alternative the
 * variant holds. Scalars are delegated to the scalar codecs, so range errors are reported there
 * and leave the argument unchanged. Objects become references that the context fills in; arrays
 * are refused.
 */
#include "engine/reflect/argument_codec.h"

#include <limits>

#include "engine/reflect/scalar_codecs.h"

namespace engine {

bool FieldCodec<Argument>::Read(const Json& json, Argument& value, ReadContext& context) {
  switch (json.type()) {
    case Json::value_t::null:
      value = std::monostate();
      return true;
    case Json::value_t::boolean:
      value = json.get<bool>();
      return true;
    case Json::value_t::number_integer:
    // The spelling in the document decides the kind: 5 is read as an int, 5.0 as a float.
    case Json::value_t::number_unsigned: {
      int number = 0;
      if (!FieldCodec<int>::Read(json, number, context)) return false;
      value = number;
      return true;
    }
    case Json::value_t::number_float: {
      float number = 0.0f;
      if (!FieldCodec<float>::Read(json, number, context)) return false;
      value = number;
      return true;
    }
    case Json::value_t::string:
      value = json.get<std::string>();
      return true;
    case Json::value_t::object:
      // The callback keeps the address of `value`, so the argument must stay where it is until the
      // reference is resolved.
      return context.RequestReference(json, [&value](Reflected* target) { value = target; });
    default:
      context.Error(
          "expected an argument (null, bool, number, string or {{\"$ref\": ...}}), "
          "found {}",
          DescribeJson(json));
      return false;
  }
}

Json FieldCodec<Argument>::Write(const Argument& value, WriteContext& context) {
  switch (KindOf(value)) {
    case ArgumentKind::None:
      return nullptr;
    case ArgumentKind::Bool:
      return std::get<bool>(value);
    case ArgumentKind::Int:
      return std::get<int>(value);
    case ArgumentKind::Float:
      return detail::FloatToJson(std::get<float>(value));
    case ArgumentKind::String:
      return std::get<std::string>(value);
    case ArgumentKind::Object:
      return context.ReferenceTo(std::get<Reflected*>(value));
  }
  return nullptr;
}

}  // namespace engine
