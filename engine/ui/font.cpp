/*
 * Turns TrueType bytes into glyph atlases that text drawing can sample. Loading checks the bytes
 * and keeps them; baking waits until AtlasFor is asked for a size, packs the glyphs into a square
 * page, copies it into a texture and caches the result by pixel size. The font tables are parsed
 * again for each bake, since only the raw bytes are stored. A later successful load empties the
 * cache, so atlas pointers handed out earlier must not be used after it.
 */
#include "engine/ui/font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/log/log.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/texture2d.h"

namespace engine {

FG_DEFINE_TYPE(Font) {}

namespace {

struct CodeRange {
  int first;
  int count;
};
// First code point and length: 32 to 126, then 160 to 255. The counts must add up to the size of
// `packed` in AtlasFor, and '?' must stay covered because GlyphFor falls back to it.
constexpr CodeRange kRanges[] = {{32, 95}, {160, 96}};

std::shared_ptr<Asset> LoadFont(const std::vector<std::uint8_t>& bytes, std::string_view,
                                ReadContext& context) {
  auto font = std::make_shared<Font>();
  std::string error;
  if (!font->LoadFromBytes(bytes, error)) {
    context.Error("not a TrueType font: {}", error);
    return nullptr;
  }
  return font;
}

// Registers during static initialisation, through the initialiser of a constant that nothing
// reads.
[[maybe_unused]] const bool fontLoaderRegistered = [] {
  AssetDatabase::RegisterFileLoader(".ttf", Font::StaticType(), LoadFont);
  return true;
}();

}  // namespace

// Members change only after the checks pass, so a refused load leaves the previous font and its
// atlases in place.
bool Font::LoadFromBytes(std::vector<std::uint8_t> bytes, std::string& error) {
  stbtt_fontinfo info;
  if (bytes.empty() || stbtt_GetNumberOfFonts(bytes.data()) < 1 ||
      stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) == 0) {
    error = "the font tables cannot be read";
    return false;
  }
  bytes_ = std::move(bytes);
  atlases_.clear();
  return true;
}

const Font::Glyph& Font::Atlas::GlyphFor(std::uint32_t codepoint) const {
  if (auto found = glyphs.find(codepoint); found != glyphs.end()) return found->second;
  return glyphs.at('?');
}

const Font::Atlas* Font::AtlasFor(int pixels) {
  if (bytes_.empty()) return nullptr;
  // Clamping comes before the lookup, so a request for 600 shares the atlas of 512.
  pixels = std::clamp(pixels, 1, 512);
  if (auto found = atlases_.find(pixels); found != atlases_.end()) return found->second.get();

  stbtt_fontinfo info;
  stbtt_InitFont(&info, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0));
  // Grow the page until every glyph fits.
  int side = 128;
  std::vector<unsigned char> coverage;
  std::vector<stbtt_packedchar> packed;
  // Each try starts from a blank page, doubling from 128 up to 4096, where it stops whether or not
  // everything fitted.
  for (;; side *= 2) {
    coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    packed.assign(95 + 96, {});
    stbtt_pack_context pack;
    stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr);
    bool fits = true;
    std::size_t at = 0;
    for (const CodeRange& range : kRanges) {
      // STBTT_POINT_SIZE makes the size mean the em square, matching the em scale used for the
      // metrics below.
      fits = fits && stbtt_PackFontRange(&pack, bytes_.data(), 0, STBTT_POINT_SIZE(pixels),
                                         range.first, range.count, packed.data() + at) != 0;
      at += static_cast<std::size_t>(range.count);
    }
    stbtt_PackEnd(&pack);
    if (fits || side >= 4096) break;
  }

  auto atlas = std::make_unique<Atlas>();
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixels));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  atlas->ascent = static_cast<float>(ascent) * scale;
  atlas->descent = static_cast<float>(descent) * scale;
  // Descent is negative, so subtracting it adds: 800, -200 and a gap of 100 make 1100 font units
  // before scaling.
  atlas->lineHeight = static_cast<float>(ascent - descent + gap) * scale;

  // The texture's row 0 is the bottom; the packer's is the top.
  std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const auto from = static_cast<std::size_t>((side - 1 - y) * side + x);
      rgba[static_cast<std::size_t>(y * side + x) * 4 + 3] = coverage[from];
    }
  }
  atlas->texture = std::make_shared<Texture2D>(side, side);
  atlas->texture->SetPixels(std::move(rgba));
  atlas->texture->Apply();

  const float inverse = 1.0f / static_cast<float>(side);
  std::size_t at = 0;
  for (const CodeRange& range : kRanges) {
    for (int i = 0; i < range.count; ++i, ++at) {
      const stbtt_packedchar& p = packed[at];
      Glyph glyph;
      // Negating y turns the packer's downward offsets upward, which also swaps the two: yoff2,
      // the lower edge, gives y min.
      glyph.quad = {p.xoff, -p.yoff2, p.xoff2, -p.yoff};
      glyph.uv = {static_cast<float>(p.x0) * inverse, 1.0f - static_cast<float>(p.y1) * inverse,
                  static_cast<float>(p.x1) * inverse, 1.0f - static_cast<float>(p.y0) * inverse};
      glyph.advance = p.xadvance;
      atlas->glyphs[static_cast<std::uint32_t>(range.first + i)] = glyph;
    }
  }
  // Taken before the move empties `atlas`; the map owns the object, whose address stays put as
  // other sizes are added.
  const Atlas* made = atlas.get();
  atlases_.emplace(pixels, std::move(atlas));
  return made;
}

}  // namespace engine
