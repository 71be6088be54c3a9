#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Content keeps the member order it was written in, and saves write members in declaration order.
using Json = nlohmann::ordered_json;

// Deeper documents are refused before the parser sees them: content never needs this much and the
// limit keeps hostile files from exhausting the stack.
inline constexpr int kMaxJsonDepth = 64;

struct JsonParseResult {
  std::optional<Json> value;
  // "<source>: line L, column C: <what is wrong>" when value is empty.
  std::string error;

  explicit operator bool() const { return value.has_value(); }
};

JsonParseResult ParseJson(std::string_view text, std::string_view sourceName);

// A short description of a value for error messages: `the string "abc"`, `an array`, `null`...
std::string DescribeJson(const Json& value);

}  // namespace engine
