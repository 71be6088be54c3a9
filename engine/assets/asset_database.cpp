#include "engine/assets/asset_database.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/template.h"
#include "engine/log/log.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/reference_resolver.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

AssetDatabase* current = nullptr;

// Asset files hold no objects, so any {"$ref"} in one names nothing.
class NoObjects final : public ReferenceResolver {
 public:
  Reflected* Resolve(std::string_view) override { return nullptr; }
};

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root)
    : root_(std::move(root)), previous_(current) {
  current = this;
}

AssetDatabase::~AssetDatabase() {
  if (current == this) current = previous_;
}

AssetDatabase& AssetDatabase::Current() {
  if (current == nullptr) throw std::logic_error("no AssetDatabase exists");
  return *current;
}

bool AssetDatabase::HasCurrent() {
  return current != nullptr;
}

std::filesystem::path AssetDatabase::FileOf(std::string_view path, std::string& error) const {
  const std::filesystem::path relative(path);
  // Content names content: nothing absolute, nothing that climbs out of the folder.
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) {
    error = fmt::format("'{}' is not a path inside the content folder", path);
    return {};
  }
  for (const auto& part : relative) {
    if (part == "..") {
      error = fmt::format("'{}' leaves the content folder", path);
      return {};
    }
  }
  return root_ / relative;
}

std::optional<Json> AssetDatabase::ReadDocument(std::string_view path, std::string& error) const {
  const std::filesystem::path file = FileOf(path, error);
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot open the file", path);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  JsonParseResult parsed = ParseJson(text.str(), path);
  if (!parsed) {
    error = parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.value);
}

std::shared_ptr<Reflected> AssetDatabase::Load(std::string_view path, const TypeInfo& expected,
                                               ReadContext* context) {
  const std::string key(path);
  if (auto found = loaded_.find(key); found != loaded_.end()) {
    if (found->second->GetType().IsA(expected)) return found->second;
    const std::string message = fmt::format("expected a {} asset, '{}' is a {}", expected.name(),
                                            path, found->second->GetType().name());
    if (context) {
      context->Error(message);
    } else {
      Log::Error("{}", message);
    }
    return nullptr;
  }
  if (loading_.count(key) > 0) {
    const std::string message = fmt::format("asset '{}' refers to itself", path);
    if (context) {
      context->Error(message);
    } else {
      Log::Error("{}", message);
    }
    return nullptr;
  }
  ReadContext own(key);
  loading_.insert(key);
  std::shared_ptr<Reflected> asset = LoadFresh(key, expected, own);
  loading_.erase(key);
  if (own.HasErrors()) {
    // The asset's own file is named in each message; pass them on as they are.
    for (const std::string& error : own.errors()) {
      if (context) {
        context->Error("in asset {}", error);
      } else {
        Log::Error("{}", error);
      }
    }
    return nullptr;
  }
  loaded_.emplace(key, asset);
  return asset;
}

std::shared_ptr<Reflected> AssetDatabase::LoadFresh(const std::string& path,
                                                    const TypeInfo& expected,
                                                    ReadContext& context) {
  std::string error;
  std::optional<Json> document = ReadDocument(path, error);
  if (!document) {
    context.Error("{}", error);
    return nullptr;
  }
  if (document->is_object() && document->contains("objects")) {
    if (!Template::StaticType().IsA(expected)) {
      context.Error("expected a {} asset, found a template", expected.name());
      return nullptr;
    }
    std::string name = document->value("template", std::filesystem::path(path).stem().string());
    auto made = std::make_shared<Template>(std::move(name), std::move(*document));
    made->SetPath(path);
    return made;
  }
  if (!document->is_object() || !document->contains("$type") || !(*document)["$type"].is_string()) {
    context.Error("expected an asset object with a \"$type\" member");
    return nullptr;
  }
  const std::string typeName = (*document)["$type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Find(typeName);
  if (type == nullptr || !type->IsA(Asset::StaticType()) || !type->CanCreate()) {
    ReadScope scope(context, "$type");
    context.Error("'{}' is not an asset type that can be created", typeName);
    return nullptr;
  }
  if (!type->IsA(expected)) {
    ReadScope scope(context, "$type");
    context.Error("expected a {} asset, found a {}", expected.name(), typeName);
    return nullptr;
  }
  std::shared_ptr<Reflected> made(type->Create());
  static_cast<Asset&>(*made).SetPath(path);
  context.SetAssetResolver(this);
  ReadFields(*made, *document, context);
  NoObjects noObjects;
  context.ResolveReferences(noObjects);
  return made;
}

}  // namespace engine
