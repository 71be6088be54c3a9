#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where in a document a reader or writer is, printed as a JSON Pointer such as
// "/objects/3/components/0/fields/timeToSpawn" (the root prints as "/").
class JsonPath {
 public:
  void Push(std::string_view member);
  void Push(std::size_t index);
  void Pop();
  std::string ToString() const;

 private:
  // Already escaped ('~' as "~0", '/' as "~1").
  std::vector<std::string> tokens_;
};

// Enters one member or element for as long as it lives.
class JsonPathScope {
 public:
  JsonPathScope(JsonPath& path, std::string_view member) : path_(path) { path_.Push(member); }
  JsonPathScope(JsonPath& path, std::size_t index) : path_(path) { path_.Push(index); }
  ~JsonPathScope() { path_.Pop(); }
  JsonPathScope(const JsonPathScope&) = delete;
  JsonPathScope& operator=(const JsonPathScope&) = delete;

 private:
  JsonPath& path_;
};

}  // namespace engine
