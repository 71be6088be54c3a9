/*
 * Defines colours as four-float glm vectors, so they take glm's componentwise arithmetic, and
 * names a few common ones.
 */
#pragma once

#include "engine/math/types.h"

namespace engine {

// Linear RGBA, each channel nominally in [0, 1].
using Color = glm::vec4;

namespace colors {
inline constexpr Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
// Differs from black only in its alpha of 0.
inline constexpr Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1.0f};
}  // namespace colors

}  // namespace engine
