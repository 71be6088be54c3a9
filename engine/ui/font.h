#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/reflect/asset.h"

namespace engine {

class Texture2D;

// A TrueType font loaded from a .ttf file in the content folder. Glyphs of printable ASCII and
// Latin-1 are baked on demand into one atlas per pixel size; others draw as '?'.
class Font final : public Asset {
  FG_REFLECTED(Font, Asset)

 public:
  // Refuses bytes that are not a TrueType font (error set).
  bool LoadFromBytes(std::vector<std::uint8_t> bytes, std::string& error);

  struct Glyph {
    Vector4 quad;  // offset from the pen (x min, y min, x max, y max), y up, in pixels
    Vector4 uv;    // (u min, v min, u max, v max)
    float advance = 0;
  };
  struct Atlas {
    std::shared_ptr<Texture2D> texture;  // white, coverage in alpha
    std::map<std::uint32_t, Glyph> glyphs;
    float ascent = 0;   // above the baseline, pixels
    float descent = 0;  // below the baseline, negative
    float lineHeight = 0;
    const Glyph& GlyphFor(std::uint32_t codepoint) const;
  };
  // The baked glyphs for an em size of `pixels` (at least 1). Null when no font is loaded.
  const Atlas* AtlasFor(int pixels);

 private:
  std::vector<std::uint8_t> bytes_;
  std::map<int, std::unique_ptr<Atlas>> atlases_;
};

}  // namespace engine
