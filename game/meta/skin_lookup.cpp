/*
 * Holds one pointer, shared by the whole program, to the lookup in use, without owning it; it is
 * null until Use sets it.
 */
#include "game/meta/skin_lookup.h"

namespace flockguard {
namespace {

SkinLookup*& InUse() {
  static SkinLookup* lookup = nullptr;
  return lookup;
}

}  // namespace

SkinLookup* SkinLookup::Current() {
  return InUse();
}

void SkinLookup::Use(SkinLookup* lookup) {
  InUse() = lookup;
}

}  // namespace flockguard
