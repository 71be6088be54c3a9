#include "engine/reflect/json.h"

#include <fmt/format.h>

#include <cstddef>

namespace engine {
namespace {

struct TextPosition {
  std::size_t line = 1;
  std::size_t column = 1;
};

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition position;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

// Offset of the bracket that opens level kMaxJsonDepth + 1, if any. Brackets inside strings do
// not count; malformed text is left for the parser to report.
std::optional<std::size_t> FindTooDeepNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::nullopt;
}

// nlohmann prefixes its messages with an exception id and its own position; keep only the reason.
std::string ParserReason(const nlohmann::json::parse_error& error) {
  std::string_view what = error.what();
  const std::string_view marker = ": ";
  if (const auto at = what.find("parse error"); at != std::string_view::npos) {
    what.remove_prefix(at);
    if (const auto colon = what.find(marker); colon != std::string_view::npos) {
      what.remove_prefix(colon + marker.size());
    }
  }
  return std::string(what);
}

// Where the parser gives up, found by a second pass that only follows the text: nlohmann reports
// a number too large for a double as an out_of_range error, which carries no position.
class ErrorLocator final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // `position` is just past the offending token; the message points at its start.
  bool parse_error(std::size_t position, const std::string& lastToken,
                   const Json::exception&) override {
    offset = position >= lastToken.size() ? position - lastToken.size() : 0;
    return false;
  }

  std::size_t offset = 0;
};

// "[json.exception.out_of_range.406] number overflow parsing '1e400'" without the id.
std::string_view WithoutExceptionId(std::string_view what) {
  if (const auto end = what.find("] "); what.starts_with('[') && end != std::string_view::npos) {
    what.remove_prefix(end + 2);
  }
  return what;
}

}  // namespace

JsonParseResult ParseJson(std::string_view text, std::string_view sourceName) {
  JsonParseResult result;
  if (const auto tooDeep = FindTooDeepNesting(text)) {
    const TextPosition position = PositionOf(text, *tooDeep);
    result.error = fmt::format("{}: line {}, column {}: nesting deeper than {} levels", sourceName,
                               position.line, position.column, kMaxJsonDepth);
    return result;
  }
  try {
    result.value = Json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The byte nlohmann reports is one past the offending character.
    const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
    const TextPosition position = PositionOf(text, offset);
    result.error = fmt::format("{}: line {}, column {}: {}", sourceName, position.line,
                               position.column, ParserReason(error));
  } catch (const nlohmann::json::out_of_range& error) {
    ErrorLocator locator;
    Json::sax_parse(text, &locator);
    const TextPosition position = PositionOf(text, locator.offset);
    result.error = fmt::format("{}: line {}, column {}: {}", sourceName, position.line,
                               position.column, WithoutExceptionId(error.what()));
  }
  return result;
}

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return fmt::format("the string {}", value.dump());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return fmt::format("the number {}", value.dump());
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unexpected value";
  }
}

}  // namespace engine
