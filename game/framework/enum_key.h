#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/reflect/enum_table.h"

namespace flockguard {

// The text key of an enumeration member: its name, without the enumeration's type, so that
// members of two enumerations with one name are one event. A value without a declared name is
// keyed by its number, as it would be written, rather than by an empty text that all such
// values would share.
class EnumKey {
 public:
  template <engine::DescribedEnum E>
  explicit EnumKey(E value) : text_(engine::EnumName(value)) {
    if (!text_.empty()) return;
    const auto number = static_cast<std::int64_t>(value);
    const auto written = std::to_chars(digits_.data(), digits_.data() + digits_.size(), number);
    text_ =
        std::string_view(digits_.data(), static_cast<std::size_t>(written.ptr - digits_.data()));
  }
  EnumKey(const EnumKey&) = delete;  // text_ may point into digits_
  EnumKey& operator=(const EnumKey&) = delete;

  std::string_view text() const { return text_; }

 private:
  std::array<char, 24> digits_{};
  std::string_view text_;
};

}  // namespace flockguard
