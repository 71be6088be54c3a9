#pragma once

#include <optional>

namespace flockguard {

class SkinData;

// What a reward needs of the skin store: a listed skin's index, and opening an index. The skin
// store puts itself in use; while none is, no skin is known.
class SkinLookup {
 public:
  virtual ~SkinLookup() = default;

  // None when the skin is not listed.
  virtual std::optional<int> GetSkinIndex(const SkinData& skin) const = 0;
  virtual void OpenSkin(int index) = 0;

  // Null while no skin store is in use.
  static SkinLookup* Current();
  // The owner keeps the lookup alive while it is in use and puts null in use before it goes.
  static void Use(SkinLookup* lookup);
};

}  // namespace flockguard
