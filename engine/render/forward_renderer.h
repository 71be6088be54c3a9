#pragma once

#include <epoxy/gl.h>

#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/dynamic_geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/screen_draw_list.h"
#include "engine/render/sky_pass.h"

namespace engine {

class Camera;
class Fog;
class Material;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  double submitSeconds = 0;  // CPU time spent issuing the frame's drawing
};

// Draws the enabled cameras by depth into the bound framebuffer, then the screen overlays
// (the interface). Per camera: its sky when it clears to one, opaque meshes, then transparent
// meshes back to front with lines and particles, all under the camera's fog if it has one.
// Needs a current GLES 3.0 context for its whole life.
class ForwardRenderer {
 public:
  ForwardRenderer();
  ~ForwardRenderer();
  ForwardRenderer(const ForwardRenderer&) = delete;
  ForwardRenderer& operator=(const ForwardRenderer&) = delete;

  // `area` is (x, y, width, height) of the game picture in the framebuffer.
  FrameStats Render(const glm::ivec4& area);

 private:
  struct Draw;
  void DrawCamera(const Camera& camera, FrameStats& stats);
  void UseMaterial(const Material& material, bool lit);
  void UseFog(const Fog* fog, const Vector3& eye);
  void DrawDynamic(const DynamicGeometry& geometry, const Material& material, FrameStats& stats);
  void DrawOverlays(const glm::ivec4& area, FrameStats& stats);

  GlProgram meshProgram_;
  GlProgram screenProgram_;
  SkyPass sky_;
  // Uniform locations of the mesh program, looked up once.
  struct MeshUniforms {
    GLint viewProjection, model, normalMatrix, texture, color, lit, toLight, lightColor, ambient,
        fog, fogColor, fogRange, eye;
  } mesh_;
  GpuResources resources_;
  GLuint dynamicArray_ = 0, dynamicVertices_ = 0, dynamicIndices_ = 0;
  GLuint screenArray_ = 0, screenVertices_ = 0, screenIndices_ = 0;
  DynamicGeometry dynamic_;
  ScreenDrawList overlay_;
  int framesSinceSweep_ = 0;
};

}  // namespace engine
