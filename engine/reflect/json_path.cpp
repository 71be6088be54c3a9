/*
 * Keeps the path as a stack of escaped tokens, so Pop removes a whole member or index whatever
 * characters it contains.
 */
#include "engine/reflect/json_path.h"

namespace engine {

void JsonPath::Push(std::string_view member) {
  std::string token;
  token.reserve(member.size());
  for (const char c : member) {
    // Escaping in one pass keeps the '~' of an inserted "~1" from being escaped again: "a/b~c"
    // becomes "a~1b~0c".
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  tokens_.push_back(std::move(token));
}

void JsonPath::Push(std::size_t index) {
  tokens_.push_back(std::to_string(index));
}

void JsonPath::Pop() {
  tokens_.pop_back();
}

std::string JsonPath::ToString() const {
  if (tokens_.empty()) return "/";
  std::string text;
  for (const std::string& token : tokens_) {
    text += '/';
    text += token;
  }
  return text;
}

}  // namespace engine
