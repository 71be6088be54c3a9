#pragma once

#include <string>

#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/write_context.h"

namespace engine {

template <typename T>
inline constexpr bool kNoFieldCodec = false;

// How a field of type T is stored in JSON. Specialise it for new field types; a codec provides
//
//   static std::string TypeName();                                  // for listings
//   static bool Read(const Json& json, T& value, ReadContext& context);
//   static Json Write(const T& value, WriteContext& context);
//
// Read writes into `value` in place, so a reference request may keep its address. A wrong value
// is reported to `context` (at its current path) and leaves `value` as it was; Read then returns
// false. Problems inside a value that was taken (one bad member of a record) are reported too but
// do not make Read fail.
template <typename T>
struct FieldCodec {
  static_assert(kNoFieldCodec<T>, "no FieldCodec for this field type");
};

}  // namespace engine
