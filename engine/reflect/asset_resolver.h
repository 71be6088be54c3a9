#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/reflected.h"

namespace engine {

class ReadContext;
class TypeInfo;

// Supplied by the asset system: loads (or shares) the asset an {"$asset": "<path>"} names.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  // Null when the asset cannot be loaded; the reason may be reported to `context`.
  virtual std::shared_ptr<Reflected> LoadAsset(std::string_view path, const TypeInfo& expected,
                                               ReadContext& context) = 0;
};

}  // namespace engine
