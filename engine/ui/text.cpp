/*
 * Lays UTF-8 text out in an element's rectangle and emits it as textured quads. Populate picks a
 * glyph atlas for the size on screen, decodes the string to code points, breaks them into measured
 * lines and moves a pen along each baseline. preferredWidth repeats these steps as far as the line
 * widths, so both agree on where lines break.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/render/screen_draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FG_DEFINE_TYPE(Text) {
  type.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("lineSpacing", &Text::lineSpacing);
}

namespace {

// Latin-1 and ASCII come through; anything else, or a broken sequence, becomes '?'.
std::vector<std::uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte tell how many continuation bytes follow. A stray continuation
    // byte, or one from 0xF8 up, gives -1.
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    // True when the last byte of the sequence would lie past the end of the text, which the loop
    // below must not read.
    const bool cut = extra > 0 && i + static_cast<std::size_t>(extra) >= text.size();
    if (extra < 0 || cut) {
      out.push_back('?');
      // Skips only the lead byte, so decoding resumes at the very next one.
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // extra bytes. For 0xC3 0xA9 that is 3, and 3 << 6 | 0x29 is 0xE9.
    std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k)
      code =
          (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct Line {
  // Code points, looked up in the atlas when measured and drawn; `width` is the sum of their
  // advances in pixels.
  std::vector<std::uint32_t> glyphs;
  float width = 0;
};

// Letters collect in `word` until a space, a newline or the end places them whole. A word wider
// than maxWidth is not split.
std::vector<Line> Layout(const std::vector<std::uint32_t>& codes, const Font::Atlas& atlas,
                         float maxWidth, bool wrap) {
  // Starting with one line keeps lines.back() valid and the result non-empty, which the
  // `lines.size() - 1` in Populate relies on.
  std::vector<Line> lines(1);
  auto widthOf = [&](const std::vector<std::uint32_t>& run) {
    float w = 0;
    for (std::uint32_t c : run)
      w += atlas.GlyphFor(c).advance;
    return w;
  };
  std::vector<std::uint32_t> word;
  auto flushWord = [&] {
    const float w = widthOf(word);
    // An empty line takes its word whatever the width, so an overlong word leaves no blank line
    // before it. With maxWidth 100, a line of 70 ending in a space of 10 and a word of 40, the
    // line shrinks to 60 and the word starts a new one.
    if (wrap && !lines.back().glyphs.empty() && lines.back().width + w > maxWidth) {
      // The space before the word stays at the end of the previous line; drop it.
      Line& previous = lines.back();
      while (!previous.glyphs.empty() && previous.glyphs.back() == ' ') {
        previous.width -= atlas.GlyphFor(' ').advance;
        previous.glyphs.pop_back();
      }
      lines.emplace_back();
    }
    lines.back().glyphs.insert(lines.back().glyphs.end(), word.begin(), word.end());
    lines.back().width += w;
    word.clear();
  };
  for (std::uint32_t c : codes) {
    if (c == '\n') {
      // The pending word belongs to the line that ends here, so it is placed before the next one
      // opens.
      flushWord();
      lines.emplace_back();
    } else if (c == ' ') {
      flushWord();
      lines.back().glyphs.push_back(' ');
      lines.back().width += atlas.GlyphFor(' ').advance;
    } else {
      word.push_back(c);
    }
  }
  // The last word has no space or newline after it to place it.
  flushWord();
  return lines;
}

}  // namespace

void Text::Populate(ScreenDrawList& list) const {
  if (!font || text.empty()) return;
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const RectTransform::Frame frame = rt->ScreenFrame();
  // The atlas is chosen by pixel size, so its metrics need no further scaling: fontSize 40 at
  // scale 1.5 asks for 60.
  const Font::Atlas* atlas =
      font->AtlasFor(static_cast<int>(std::lround(static_cast<float>(fontSize) * frame.scale)));
  if (atlas == nullptr) return;
  const Rect r = frame.rect;
  const std::vector<Line> lines =
      Layout(DecodeUtf8(text), *atlas, r.width, horizontalOverflow == HorizontalWrapMode::Wrap);

  // Relies on TextAnchor listing three columns for each row: MiddleRight is 5, so column 2 and row
  // 1.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float step = atlas->lineHeight * lineSpacing;
  // Line spacing applies only between lines: three lines with step 50, ascent 38 and descent -10
  // are 100 + 48 = 148 high.
  const float blockHeight =
      step * static_cast<float>(lines.size() - 1) + atlas->ascent - atlas->descent;
  float top = r.yMax();
  if (row == 1) top = r.center().y + blockHeight * 0.5f;
  if (row == 2) top = r.yMin() + blockHeight;
  // Baselines and line starts are rounded to whole pixels; y grows upwards, so later lines
  // subtract the step.
  float baseline = std::round(top - atlas->ascent);
  const Color c = DrawColor();
  std::vector<ScreenVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (const Line& line : lines) {
    float pen = r.xMin();
    if (column == 1) pen = r.center().x - line.width * 0.5f;
    if (column == 2) pen = r.xMax() - line.width;
    pen = std::round(pen);
    for (std::uint32_t code : line.glyphs) {
      const Font::Glyph& g = atlas->GlyphFor(code);
      // A glyph without width, such as a blank, adds no quad but still advances the pen.
      if (g.quad.z > g.quad.x) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{pen + g.quad.x, baseline + g.quad.y}, {g.uv.x, g.uv.y}, c});
        vertices.push_back({{pen + g.quad.x, baseline + g.quad.w}, {g.uv.x, g.uv.w}, c});
        vertices.push_back({{pen + g.quad.z, baseline + g.quad.w}, {g.uv.z, g.uv.w}, c});
        vertices.push_back({{pen + g.quad.z, baseline + g.quad.y}, {g.uv.z, g.uv.y}, c});
        // Two triangles share the diagonal from the first corner to the third.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      }
      pen += g.advance;
    }
    baseline -= std::round(step);
  }
  list.AddTriangles(atlas->texture, vertices, indices);
}

float Text::preferredWidth() const {
  const RectTransform* rt = rectTransform();
  if (!font || rt == nullptr) return 0;
  const RectTransform::Frame frame = rt->ScreenFrame();
  const Font::Atlas* atlas =
      font->AtlasFor(static_cast<int>(std::lround(static_cast<float>(fontSize) * frame.scale)));
  if (atlas == nullptr) return 0;
  float widest = 0;
  for (const Line& line : Layout(DecodeUtf8(text), *atlas, frame.rect.width,
                                 horizontalOverflow == HorizontalWrapMode::Wrap))
    widest = std::max(widest, line.width);
  return widest;
}

}  // namespace engine
