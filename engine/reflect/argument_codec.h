#pragma once

#include <string>

#include "engine/reflect/argument.h"
#include "engine/reflect/field_codec.h"

namespace engine {

// A callback argument: omitted as null, else true/false, an integer, a number, a string or an
// object reference {"$ref": "<id>"} (resolved with the document's other references).
template <>
struct FieldCodec<Argument> {
  static std::string TypeName() { return "argument"; }
  static bool Read(const Json& json, Argument& value, ReadContext& context);
  static Json Write(const Argument& value, WriteContext& context);
};

}  // namespace engine
