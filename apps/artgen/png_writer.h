#pragma once

#include <cstdint>
#include <vector>

#include "apps/artgen/canvas.h"

namespace flockguard::artgen {

// The canvas as an 8-bit RGBA PNG file, the same bytes for the same pixels.
std::vector<std::uint8_t> EncodePng(const Canvas& canvas);

}  // namespace flockguard::artgen
