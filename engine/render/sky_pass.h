#pragma once

#include <epoxy/gl.h>

#include "engine/math/types.h"
#include "engine/render/gl_program.h"

namespace engine {

class Skybox;

// Fills the viewport with a skybox's gradient: one triangle over the whole screen whose pixels
// find their view direction through the inverse of the camera's view and projection. Draws at
// the far plane without writing depth, so everything drawn after covers it.
class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void Draw(const Skybox& sky, const Matrix4x4& viewProjection, const Vector3& eye);

 private:
  GlProgram program_;
  GLint inverseViewProjection_, eye_, top_, horizon_, bottom_, exponent_;
  GLuint emptyArray_ = 0;
};

}  // namespace engine
