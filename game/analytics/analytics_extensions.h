#pragma once

#include <string>
#include <string_view>

namespace flockguard {

class AnalyticsExtensions {
 public:
  // The tracked key of a member of the reflected class T: "flockguard::<class>.<member>".
  template <typename T>
  static std::string GetMemberKey(std::string_view nameOfVariable) {
    return "flockguard::" + T::StaticType().name() + "." + std::string(nameOfVariable);
  }
  // The same, for a caller that has the object at hand.
  template <typename T>
  static std::string GetMemberKey(const T&, std::string_view nameOfVariable) {
    return GetMemberKey<T>(nameOfVariable);
  }
};

}  // namespace flockguard
