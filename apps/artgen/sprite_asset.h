#pragma once

#include <string>
#include <string_view>

namespace flockguard::artgen {

// The text of a Sprite asset covering the whole of the picture at content path `texturePath`,
// `width` x `height` pixels. The engine reads a Sprite's rect in pixels and has no default for
// it, so the rect is written out.
std::string SpriteAssetJson(std::string_view texturePath, int width, int height);

}  // namespace flockguard::artgen
