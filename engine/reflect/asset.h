#pragma once

#include <string>

#include "engine/reflect/type_info.h"

namespace engine {

// Base of types loaded from content files and shared by everyone who names the same path. A
// std::shared_ptr<T> field with T deriving from Asset is stored as {"$asset": "<path>"}; any other
// shared_ptr field owns a record of its own.
class Asset : public Reflected {
  FG_REFLECTED(Asset, Reflected)

 public:
  // Empty for assets made at run time.
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 protected:
  Asset() = default;

 private:
  std::string path_;
};

}  // namespace engine
