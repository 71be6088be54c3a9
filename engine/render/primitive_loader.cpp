// A ".primitive" file in the content folder names a built-in mesh ("Cube", "Sphere", ...), so
// designers refer to the shared built-in meshes like any other asset:
// {"$asset": "meshes/cube.primitive"}.
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/reflect/enum_table.h"
#include "engine/reflect/read_context.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadPrimitive(const std::vector<std::uint8_t>& bytes, std::string_view,
                                     ReadContext& context) {
  std::string name(bytes.begin(), bytes.end());
  const auto first = name.find_first_not_of(" \t\r\n");
  const auto last = name.find_last_not_of(" \t\r\n");
  name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  if (const auto type = EnumFromName<PrimitiveType>(name)) return Primitives::Get(*type);
  context.Error("\"{}\" is not a built-in mesh ({})", name,
                EnumTableOf<PrimitiveType>().NameList());
  return nullptr;
}

[[maybe_unused]] const bool primitiveLoaderRegistered = [] {
  AssetDatabase::RegisterFileLoader(".primitive", Mesh::StaticType(), LoadPrimitive);
  return true;
}();

}  // namespace
}  // namespace engine
