/*
 * Loads assets by resource path, either against a given type or as a typed pointer.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_database.h"

namespace engine {

// Assets by resource path: "Configs/SaveConfig" is content/Resources/Configs/SaveConfig.json.
class Resources {
 public:
  static std::shared_ptr<Reflected> Load(std::string_view path, const TypeInfo& expected);
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    // The cast checks nothing itself; it relies on T's type being passed as the expected one.
    return std::static_pointer_cast<T>(Load(path, T::StaticType()));
  }
};

}  // namespace engine
