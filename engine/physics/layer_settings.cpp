/*
 * Holds the layer names and the collision matrix, and reads both from JSON. Load turns a file into
 * JSON and hands it to FromJson, which fills a fresh object, names before pairs because the pairs
 * refer to layers by name. An error comes back through the error string and an empty result, so a
 * half-read object never gets out.
 */
#include "engine/physics/layer_settings.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

LayerSettings::LayerSettings() {
  names[0] = "Default";
  collides.fill(~0u);
}

// Writes both halves of the matrix, as Collide reads just one row. SetCollide(3, 4, false) clears
// bit 4 of collides[3] and bit 3 of collides[4]; with a equal to b both lines touch the same bit.
// Both layers must be in 0..31.
void LayerSettings::SetCollide(int a, int b, bool collide) {
  if (collide) {
    collides[a] |= 1u << b;
    collides[b] |= 1u << a;
  } else {
    collides[a] &= ~(1u << b);
    collides[b] &= ~(1u << a);
  }
}

int LayerSettings::LayerOf(std::string_view name) const {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[layer] == name) return layer;
  }
  return -1;
}

std::optional<LayerSettings> LayerSettings::FromJson(const Json& json, std::string_view source,
                                                     std::string& error) {
  auto fail = [&](std::string_view path, std::string_view what) {
    error = fmt::format("{}: {}: {}", source, path, what);
    return std::nullopt;
  };
  if (!json.is_object()) return fail("$", "expected an object with \"layers\" and \"ignore\"");
  LayerSettings settings;
  // The built-in "Default" is cleared first, so that the list may give this name to a later layer
  // without it counting as a duplicate.
  settings.names[0].clear();
  if (auto layers = json.find("layers"); layers != json.end()) {
    if (!layers->is_array()) return fail("$.layers", "expected an array of layer names");
    if (layers->size() > kLayerCount)
      return fail("$.layers",
                  fmt::format("{} names given, at most {}", layers->size(), kLayerCount));
    for (std::size_t i = 0; i < layers->size(); ++i) {
      const Json& name = (*layers)[i];
      const std::string path = fmt::format("$.layers[{}]", i);
      if (!name.is_string()) return fail(path, "expected a string, got " + DescribeJson(name));
      const auto text = name.get<std::string>();
      // Compares with the entries before this one; "" gives -1 and may therefore repeat.
      if (settings.LayerOf(text) >= 0)
        return fail(path, fmt::format("the name \"{}\" is given twice", text));
      settings.names[i] = text;
    }
  } else {
    settings.names[0] = "Default";
  }
  if (auto ignore = json.find("ignore"); ignore != json.end()) {
    if (!ignore->is_array()) return fail("$.ignore", "expected an array of [layer, layer] pairs");
    for (std::size_t i = 0; i < ignore->size(); ++i) {
      const Json& pair = (*ignore)[i];
      const std::string path = fmt::format("$.ignore[{}]", i);
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
        return fail(path, "expected a pair of layer names, got " + DescribeJson(pair));
      const int a = settings.LayerOf(pair[0].get<std::string>());
      const int b = settings.LayerOf(pair[1].get<std::string>());
      // When both names are unknown, the message gives the first.
      if (a < 0 || b < 0)
        return fail(
            path, fmt::format("no layer is named \"{}\"", pair[a < 0 ? 0 : 1].get<std::string>()));
      settings.SetCollide(a, b, false);
    }
  }
  return settings;
}

std::optional<LayerSettings> LayerSettings::Load(const std::filesystem::path& file,
                                                 std::string& error) {
  std::error_code code;
  // This overload reports through `code` instead of throwing; a check that fails counts as a
  // missing file.
  if (!std::filesystem::exists(file, code)) return LayerSettings();
  std::ifstream in(file);
  if (!in) {
    error = fmt::format("{}: cannot be read", file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  JsonParseResult parsed = ParseJson(text.str(), file.string());
  if (!parsed) {
    error = parsed.error;
    return std::nullopt;
  }
  return FromJson(*parsed.value, file.string(), error);
}

}  // namespace engine
