#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/json_path.h"
#include "engine/reflect/reflected.h"

namespace engine {

class AssetResolver;
class ReferenceResolver;
class TypeInfo;

// State of reading one document into objects: where the reader is, every problem found so far
// (reading goes on after an error so a validator sees them all), and the references to resolve
// once every object of the document exists.
class ReadContext {
 public:
  using AssignReference = std::function<void(Reflected*)>;

  explicit ReadContext(std::string sourceName);
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const std::string& sourceName() const { return sourceName_; }
  JsonPath& path() { return path_; }

  // Records "<source>: <path>: <message>" at the current path.
  void Error(std::string_view message);
  template <typename... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  const std::vector<std::string>& errors() const { return errors_; }
  bool HasErrors() const { return !errors_.empty(); }
  // Sends every error to the engine log.
  void LogErrors() const;

  // `value` is {"$ref": "<id>"} or null. Null assigns nullptr at once; an id is kept until
  // ResolveReferences, which calls `assign` with the object if it is an `expected`.
  // Returns false (and reports) when `value` has neither form.
  bool RequestReference(const Json& value, const TypeInfo& expected, AssignReference assign);
  // The same for a reference to any reflected object.
  bool RequestReference(const Json& value, AssignReference assign);
  std::size_t pendingReferences() const { return requests_.size(); }
  // Resolves and forgets every pending request; unknown ids and wrong types are errors at the
  // path the reference was read from.
  void ResolveReferences(ReferenceResolver& resolver);

  void SetAssetResolver(AssetResolver* resolver) { assetResolver_ = resolver; }
  // Stored records of an older or newer shape name members the type no longer has (or not yet);
  // their readers skip such members instead of reporting them.
  void IgnoreUnknownMembers() { ignoreUnknownMembers_ = true; }
  bool ignoresUnknownMembers() const { return ignoreUnknownMembers_; }
  // Null when the reader of this document loads no assets.
  AssetResolver* assetResolver() const { return assetResolver_; }

 private:
  struct ReferenceRequest {
    std::string id;
    const TypeInfo* expected;
    AssignReference assign;
    std::string path;
  };

  bool Request(const Json& value, const TypeInfo* expected, AssignReference assign);
  void ErrorAt(const std::string& path, std::string_view message);

  std::string sourceName_;
  JsonPath path_;
  std::vector<std::string> errors_;
  std::vector<ReferenceRequest> requests_;
  AssetResolver* assetResolver_ = nullptr;
  bool ignoreUnknownMembers_ = false;
};

// Enters one member or element of the document being read for as long as it lives.
class ReadScope : public JsonPathScope {
 public:
  ReadScope(ReadContext& context, std::string_view member)
      : JsonPathScope(context.path(), member) {}
  ReadScope(ReadContext& context, std::size_t index) : JsonPathScope(context.path(), index) {}
};

}  // namespace engine
