/*
 * Checks the shape of an asset reference, has the context's resolver load the path and checks the
 * type of what comes back. `loaded` is assigned only on success, and null in the document is a
 * success that clears it.
 */
#include "engine/reflect/asset_codec.h"

#include "engine/reflect/asset_resolver.h"

namespace engine::detail {

bool ReadAssetReference(const Json& json, const TypeInfo& expected,
                        std::shared_ptr<Reflected>& loaded, ReadContext& context) {
  if (json.is_null()) {
    loaded = nullptr;
    return true;
  }
  // The size test refuses an object that has other members beside "$asset".
  const bool wellFormed =
      json.is_object() && json.size() == 1 && json.contains("$asset") && json["$asset"].is_string();
  if (!wellFormed) {
    context.Error("expected an asset {{\"$asset\": \"<path>\"}} or null, found {}",
                  DescribeJson(json));
    return false;
  }
  const auto& path = json["$asset"].get_ref<const std::string&>();
  AssetResolver* resolver = context.assetResolver();
  if (resolver == nullptr) {
    context.Error("cannot load {} asset '{}': this reader loads no assets", expected.name(), path);
    return false;
  }
  // A resolver may report its own reason; comparing error counts adds the general message only
  // when it stayed silent.
  const std::size_t errorsBefore = context.errors().size();
  std::shared_ptr<Reflected> asset = resolver->LoadAsset(path, expected, context);
  if (asset == nullptr) {
    if (context.errors().size() == errorsBefore) {
      context.Error("could not load {} asset '{}'", expected.name(), path);
    }
    return false;
  }
  // Without this check the codec's dynamic_pointer_cast would quietly turn an asset of another
  // type into null.
  if (!asset->GetType().IsA(expected)) {
    context.Error("expected a {} asset, '{}' is a {}", expected.name(), path,
                  asset->GetType().name());
    return false;
  }
  loaded = std::move(asset);
  return true;
}

}  // namespace engine::detail
