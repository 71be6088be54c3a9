#include "engine/assets/asset_database.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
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

AssetDatabase* currentAssetDatabase = nullptr;

struct RegisteredLoader {
  const TypeInfo* type;
  AssetDatabase::FileLoader load;
};

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Filled by static initialisers of the modules, so it must exist before any of them runs.
std::unordered_map<std::string, RegisteredLoader>& FileLoaders() {
  static std::unordered_map<std::string, RegisteredLoader> loaders;
  return loaders;
}

const RegisteredLoader* FileLoaderFor(std::string_view path) {
  const std::string extension = LowerCase(std::filesystem::path(path).extension().string());
  const auto found = FileLoaders().find(extension);
  return found != FileLoaders().end() ? &found->second : nullptr;
}

// Asset files hold no objects, so any {"$ref"} in one names nothing.
class NoObjects final : public ReferenceResolver {
 public:
  Reflected* Resolve(std::string_view) override { return nullptr; }
};

}  // namespace

void AssetDatabase::RegisterFileLoader(std::string extension, const TypeInfo& type,
                                       FileLoader loader) {
  FileLoaders()[LowerCase(std::move(extension))] = RegisteredLoader{&type, std::move(loader)};
}

AssetDatabase::AssetDatabase(std::filesystem::path root)
    : root_(std::move(root)), previous_(currentAssetDatabase) {
  currentAssetDatabase = this;
}

AssetDatabase::~AssetDatabase() {
  if (currentAssetDatabase == this) currentAssetDatabase = previous_;
}

AssetDatabase& AssetDatabase::Current() {
  if (currentAssetDatabase == nullptr) throw std::logic_error("no AssetDatabase exists");
  return *currentAssetDatabase;
}

bool AssetDatabase::HasCurrent() {
  return currentAssetDatabase != nullptr;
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
  std::vector<std::string> problems;
  std::shared_ptr<Reflected> asset = Load(path, expected, problems);
  // Each problem names the asset's file and place already; a referring document adds its own.
  for (const std::string& problem : problems) {
    if (context) {
      context->Error("in asset {}", problem);
    } else {
      Log::Error("{}", problem);
    }
  }
  return asset;
}

std::shared_ptr<Reflected> AssetDatabase::Load(std::string_view path, const TypeInfo& expected,
                                               std::vector<std::string>& problems) {
  const std::string key(path);
  if (auto found = loaded_.find(key); found != loaded_.end()) {
    if (found->second->GetType().IsA(expected)) return found->second;
    problems.push_back(fmt::format("{}: expected a {} asset, found a {}", path, expected.name(),
                                   found->second->GetType().name()));
    return nullptr;
  }
  if (loading_.count(key) > 0) {
    problems.push_back(fmt::format("{}: the asset refers to itself", path));
    return nullptr;
  }
  ReadContext own(key);
  std::vector<std::string> found;
  loading_.insert(key);
  std::shared_ptr<Reflected> asset = LoadFresh(key, expected, own, found);
  loading_.erase(key);
  found.insert(found.end(), own.errors().begin(), own.errors().end());
  if (!found.empty()) {
    problems.insert(problems.end(), found.begin(), found.end());
    return nullptr;
  }
  loaded_.emplace(key, asset);
  return asset;
}

std::shared_ptr<Reflected> AssetDatabase::LoadFresh(const std::string& path,
                                                    const TypeInfo& expected, ReadContext& context,
                                                    std::vector<std::string>& problems) {
  if (FileLoaderFor(path) != nullptr) return LoadWithFileLoader(path, expected, context);
  std::string error;
  std::optional<Json> document = ReadDocument(path, error);
  if (!document) {
    problems.push_back(std::move(error));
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

std::shared_ptr<Reflected> AssetDatabase::LoadWithFileLoader(const std::string& path,
                                                             const TypeInfo& expected,
                                                             ReadContext& context) {
  const RegisteredLoader& loader = *FileLoaderFor(path);
  if (!loader.type->IsA(expected)) {
    context.Error("expected a {} asset, found a {} file", expected.name(), loader.type->name());
    return nullptr;
  }
  std::string error;
  const std::filesystem::path file = FileOf(path, error);
  if (file.empty()) {
    context.Error("{}", error);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    context.Error("cannot open the file");
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  std::shared_ptr<Asset> made = loader.load(bytes, path, context);
  if (made == nullptr) {
    if (!context.HasErrors()) context.Error("the {} loader made nothing", loader.type->name());
    return nullptr;
  }
  made->SetPath(path);
  return made;
}

}  // namespace engine
