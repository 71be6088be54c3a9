#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/json_path.h"
#include "engine/reflect/reflected.h"

namespace engine {

class Asset;

// State of writing objects to JSON. Savers derive from it to say how references are written.
class WriteContext {
 public:
  WriteContext() = default;
  virtual ~WriteContext() = default;
  WriteContext(const WriteContext&) = delete;
  WriteContext& operator=(const WriteContext&) = delete;

  // Null writes null. This writer knows no ids: any other object is reported and written as null.
  virtual Json ReferenceTo(const Reflected* target);
  // Null writes null; otherwise {"$asset": "<path>"}, reported when the asset has no path.
  virtual Json AssetReferenceTo(const Asset* asset);

  JsonPath& path() { return path_; }

  // Records "<path>: <message>" at the current path.
  void Error(std::string_view message);
  template <typename... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    Error(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  const std::vector<std::string>& errors() const { return errors_; }
  bool HasErrors() const { return !errors_.empty(); }

 private:
  JsonPath path_;
  std::vector<std::string> errors_;
};

// Enters one member or element of the document being written for as long as it lives.
class WriteScope : public JsonPathScope {
 public:
  WriteScope(WriteContext& context, std::string_view member)
      : JsonPathScope(context.path(), member) {}
  WriteScope(WriteContext& context, std::size_t index) : JsonPathScope(context.path(), index) {}
};

}  // namespace engine
