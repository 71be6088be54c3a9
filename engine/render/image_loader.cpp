// Picture files (.png, .jpg) in the content folder load as Texture2D assets. A Sprite asset is a
// JSON file naming its picture: {"$type": "Sprite", "texture": {"$asset": "ui/star.png"}, ...}.
#include <filesystem>

#include "engine/assets/asset_database.h"
#include "engine/reflect/read_context.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadPicture(const std::vector<std::uint8_t>& bytes, std::string_view path,
                                   ReadContext& context) {
  auto texture = std::make_shared<Texture2D>();
  std::string error;
  if (!texture->LoadImage(bytes, error)) {
    context.Error("not a readable picture: {}", error);
    return nullptr;
  }
  texture->name = std::filesystem::path(path).stem().string();
  return texture;
}

[[maybe_unused]] const bool pictureLoadersRegistered = [] {
  AssetDatabase::RegisterFileLoader(".png", Texture2D::StaticType(), LoadPicture);
  AssetDatabase::RegisterFileLoader(".jpg", Texture2D::StaticType(), LoadPicture);
  return true;
}();

}  // namespace
}  // namespace engine
