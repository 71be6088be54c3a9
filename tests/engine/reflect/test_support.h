#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/reflect/asset.h"
#include "engine/reflect/asset_resolver.h"
#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/reference_resolver.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/write_context.h"

namespace fixture {

// Objects of a document by id, both ways, as a loader and a saver would keep them.
class IdTable : public engine::ReferenceResolver {
 public:
  void Add(const std::string& id, engine::Reflected& object) {
    objects_[id] = &object;
    ids_[&object] = id;
  }
  engine::Reflected* Resolve(std::string_view id) override {
    const auto found = objects_.find(std::string(id));
    return found != objects_.end() ? found->second : nullptr;
  }
  const std::string* IdOf(const engine::Reflected* object) const {
    const auto found = ids_.find(object);
    return found != ids_.end() ? &found->second : nullptr;
  }

 private:
  std::map<std::string, engine::Reflected*> objects_;
  std::map<const engine::Reflected*, std::string> ids_;
};

class IdWriter : public engine::WriteContext {
 public:
  explicit IdWriter(const IdTable& ids) : ids_(ids) {}
  engine::Json ReferenceTo(const engine::Reflected* target) override {
    const std::string* id = ids_.IdOf(target);
    if (id == nullptr) return WriteContext::ReferenceTo(target);
    return engine::Json{{"$ref", *id}};
  }

 private:
  const IdTable& ids_;
};

// Hands out the assets it was given, by path.
class AssetShelf : public engine::AssetResolver {
 public:
  void Add(const std::string& path, std::shared_ptr<engine::Asset> asset) {
    asset->SetPath(path);
    assets_[path] = std::move(asset);
  }
  std::shared_ptr<engine::Reflected> LoadAsset(std::string_view path, const engine::TypeInfo&,
                                               engine::ReadContext&) override {
    ++loads;
    const auto found = assets_.find(std::string(path));
    return found != assets_.end() ? found->second : nullptr;
  }

  int loads = 0;

 private:
  std::map<std::string, std::shared_ptr<engine::Asset>> assets_;
};

// Parses text that the test itself wrote and fails the test if it does not parse.
engine::Json ParseOrFail(std::string_view text);

}  // namespace fixture
