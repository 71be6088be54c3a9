#pragma once

#include <memory>
#include <string>

#include "engine/reflect/enum_table.h"
#include "engine/ui/graphic.h"

namespace engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
FG_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight)
enum class HorizontalWrapMode { Wrap, Overflow };
FG_ENUM(HorizontalWrapMode, Wrap, Overflow)

// UTF-8 text in a TrueType font, laid out in the rectangle: lines break at '\n' and, when
// wrapping, between words that would pass the right edge.
class Text final : public Graphic {
  FG_REFLECTED(Text, Graphic)

 public:
  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 40;  // em size in canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1;

  void Populate(ScreenDrawList& list) const override;
  // Width in screen pixels of the widest line as laid out now.
  float preferredWidth() const;
};

}  // namespace engine
