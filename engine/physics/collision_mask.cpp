/*
 * Converts a collision mask between its bits and JSON, either a list of layer names or a plain
 * number. An empty list and mask 0 stand for each other.
 */
#include "engine/physics/collision_mask.h"

#include "engine/physics/layer_mask.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/scalar_codecs.h"

namespace engine {

bool FieldCodec<CollisionMask>::Read(const Json& json, CollisionMask& value, ReadContext& context) {
  if (!json.is_array()) {
    std::uint32_t bits = 0;
    if (!FieldCodec<std::uint32_t>::Read(json, bits, context)) return false;
    value.value = bits;
    return true;
  }
  std::uint32_t bits = 0;
  bool ok = true;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Json& entry = json[i];
    // An entry that is not a string becomes -1 and so meets the same error as an unknown name.
    const int layer = entry.is_string() ? LayerMask::NameToLayer(entry.get<std::string>()) : -1;
    if (layer < 0) {
      const JsonPathScope at(context.path(), i);
      context.Error("{} is not a named collision layer", entry.dump());
      ok = false;
      continue;
    }
    bits |= 1u << static_cast<unsigned>(layer);
  }
  // The loop reports each bad entry, but one is enough to leave `value` as it was. Layers 3 and 5
  // would give 8 | 32 = 40.
  if (ok) value.value = bits;
  return ok;
}

Json FieldCodec<CollisionMask>::Write(const CollisionMask& value, WriteContext&) {
  Json names = Json::array();
  for (int layer = 0; layer < 32; ++layer) {
    if (!value.Contains(layer)) continue;
    const std::string name = LayerMask::LayerToName(layer);
    if (name.empty()) return value.value;  // an unnamed layer only survives as the bit mask
    names.push_back(name);
  }
  return names;
}

}  // namespace engine
