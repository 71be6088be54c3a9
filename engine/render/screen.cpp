/*
 * Answers with the current display's game area, whose z and w are the width and height, or with a
 * stored size when there is no display.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/render/display.h"

namespace engine {
namespace {
int headlessWidth = Screen::kReferenceWidth;
int headlessHeight = Screen::kReferenceHeight;
}  // namespace

int Screen::width() {
  return Display::HasCurrent() ? Display::Current().gameArea().z : headlessWidth;
}

int Screen::height() {
  return Display::HasCurrent() ? Display::Current().gameArea().w : headlessHeight;
}

void Screen::SetHeadlessSize(int width, int height) {
  // Zero and negative sizes become 1.
  headlessWidth = std::max(width, 1);
  headlessHeight = std::max(height, 1);
}

}  // namespace engine
