/*
 * Fills the viewport with a vertical colour gradient by drawing one oversized triangle whose
 * corners come from gl_VertexID. The constructor looks up the uniform locations once, and Draw
 * uploads the sky's values and issues the call. Construction, drawing and destruction all make GL
 * calls and so need a current context.
 */
#include "engine/render/sky_pass.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/skybox.h"

namespace engine {
namespace {

// The triangle (-1,-1), (3,-1), (-1,3) covers the screen; no vertex buffer is needed.
constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
})";

// Takes the pixel back to a world point on the far plane and uses the y of the direction from the
// eye. At 30 degrees up, height is 0.5, so an exponent of 1 mixes horizon and top equally.
constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  float height = normalize(far.xyz / far.w - uEye).y;
  float reach = pow(abs(height), uExponent);
  fragColor = height >= 0.0 ? mix(uHorizon, uTop, reach) : mix(uHorizon, uBottom, reach);
})";

}  // namespace

SkyPass::SkyPass()
    : program_(kSkyVertex, kSkyFragment),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")),
      eye_(program_.Uniform("uEye")),
      top_(program_.Uniform("uTop")),
      horizon_(program_.Uniform("uHorizon")),
      bottom_(program_.Uniform("uBottom")),
      exponent_(program_.Uniform("uExponent")) {
  glGenVertexArrays(1, &emptyArray_);
}

SkyPass::~SkyPass() {
  glDeleteVertexArrays(1, &emptyArray_);
}

void SkyPass::Draw(const Skybox& sky, const Matrix4x4& viewProjection, const Vector3& eye) {
  const Matrix4x4 inverse = glm::inverse(viewProjection);
  glUseProgram(program_.id());
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(eye_, 1, glm::value_ptr(eye));
  glUniform4fv(top_, 1, glm::value_ptr(sky.topColor));
  glUniform4fv(horizon_, 1, glm::value_ptr(sky.horizonColor));
  glUniform4fv(bottom_, 1, glm::value_ptr(sky.bottomColor));
  // Kept above zero because GLSL leaves pow(0, y) undefined for y <= 0, and height is 0 at the
  // horizon.
  glUniform1f(exponent_, std::max(sky.exponent, 0.01f));
  // Without a depth test this paints over whatever is already there, so it has to come before the
  // scene's geometry. Depth test, culling and blending stay off afterwards; a later pass sets what
  // it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

}  // namespace engine
