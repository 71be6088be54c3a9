#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/asset_resolver.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_info.h"

namespace engine {

// Loads content files under one folder, once per path: two references to the same path share
// one object. A file holding {"$type": ...} is a reflected asset; one holding {"objects": ...} is
// a Template; a file whose extension has a registered loader (sounds, images) goes to it.
class AssetDatabase final : public AssetResolver {
 public:
  // Makes an asset of `type` from the bytes of the file at content path `path`; reports problems
  // to `context` and returns null on failure.
  using FileLoader = std::function<std::shared_ptr<Asset>(
      const std::vector<std::uint8_t>& bytes, std::string_view path, ReadContext& context)>;
  // For files ending in `extension` (".wav", case-insensitive), in every database. Modules
  // register theirs from a static initialiser; a second loader for one extension replaces the
  // first.
  static void RegisterFileLoader(std::string extension, const TypeInfo& type, FileLoader loader);

  // Becomes the current database until destroyed.
  explicit AssetDatabase(std::filesystem::path root);
  ~AssetDatabase() override;
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  static AssetDatabase& Current();
  static bool HasCurrent();

  const std::filesystem::path& root() const { return root_; }

  // Null when the file is missing, malformed or not an `expected`; the problems go to `context`
  // when given, else to the log.
  std::shared_ptr<Reflected> Load(std::string_view path, const TypeInfo& expected,
                                  ReadContext* context = nullptr);
  // The same, with the problems added to `problems`, each naming the asset's file and JSON path.
  std::shared_ptr<Reflected> Load(std::string_view path, const TypeInfo& expected,
                                  std::vector<std::string>& problems);
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(path, T::StaticType()));
  }

  std::shared_ptr<Reflected> LoadAsset(std::string_view path, const TypeInfo& expected,
                                       ReadContext& context) override {
    return Load(path, expected, &context);
  }

  // The file of a content path; empty, with `error` set, when the path would leave the root.
  std::filesystem::path FileOf(std::string_view path, std::string& error) const;
  // Reads and parses a content file; `error` names the file and what is wrong.
  std::optional<Json> ReadDocument(std::string_view path, std::string& error) const;

  // Forgets every loaded asset (objects holding them keep theirs).
  void Clear() { loaded_.clear(); }

 private:
  std::shared_ptr<Reflected> LoadFresh(const std::string& path, const TypeInfo& expected,
                                       ReadContext& context, std::vector<std::string>& problems);
  // Null, with the error in `context`, when the file cannot be read or makes no `expected`.
  std::shared_ptr<Reflected> LoadWithFileLoader(const std::string& path, const TypeInfo& expected,
                                                ReadContext& context);

  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<Reflected>> loaded_;
  std::set<std::string> loading_;  // to refuse assets that refer to themselves
  AssetDatabase* previous_ = nullptr;
};

}  // namespace engine
