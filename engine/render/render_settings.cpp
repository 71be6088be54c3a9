/*
 * Keeps one ambient colour for the whole process, a dim bluish grey until it is set.
 */
#include "engine/render/render_settings.h"

namespace engine {
namespace {
Color ambient{0.25f, 0.25f, 0.3f, 1.0f};
}  // namespace

Color RenderSettings::ambientLight() {
  return ambient;
}

void RenderSettings::set_ambientLight(const Color& color) {
  ambient = color;
}

}  // namespace engine
