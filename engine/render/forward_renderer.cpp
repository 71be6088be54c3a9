/*
 * Turns the live cameras, renderers and main light into GL draw calls and counts them. Each frame
 * Render sets the viewport, runs DrawCamera for each camera, then DrawOverlays once on top.
 * DrawCamera clears, draws the sky, culls and sorts the renderers into an opaque and a transparent
 * list, and draws both with the mesh program. Lines and particles pass through one shared scratch
 * geometry and its stream buffers. Uniforms go to the program in use, so UseFog, UseMaterial and
 * DrawDynamic need the mesh program bound already.
 */
#include "engine/render/forward_renderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_settings.h"
#include "engine/render/skybox.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// Locations 0 to 3 are a contract with GpuResources::Upload and with the dynamic vertex array set
// up in the constructor. The normal is not normalised here, since interpolation would change its
// length again; the fragment shader does it.
constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
})";

// Lighting comes before fog, so the fog colour itself is not shaded. `clear` is 1 at the fog's
// start and 0 at its end: with a range of 10 to 60, a fragment 35 from the eye gets (60 - 35) / 50
// = 0.5, half its own colour and half fog. Neither step touches alpha.
constexpr const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uEye;
out vec4 fragColor;
void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
  if (uLit) {
    float facing = max(dot(normalize(vNormal), uToLight), 0.0);
    base.rgb *= uAmbient + uLightColor * facing;
  }
  if (uFog) {
    float clear = clamp((uFogRange.y - distance(vWorld, uEye)) / (uFogRange.y - uFogRange.x),
                        0.0, 1.0);
    base.rgb = mix(uFogColor, base.rgb, clear);
  }
  fragColor = base;
})";

// Maps pixels, counted from the bottom left, to clip space: on an area 540 wide, x = 0 gives -1,
// 270 gives 0 and 540 gives 1.
constexpr const char* kScreenVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kScreenFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
})";

// Only makes the names. The caller must bind the array before the index buffer, so that the array
// records it.
void MakeStreamBuffers(GLuint& array, GLuint& vertices, GLuint& indices) {
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &vertices);
  glGenBuffers(1, &indices);
}

// Takes its data from the GL_ARRAY_BUFFER bound at the time of the call and records that in the
// bound vertex array. `offset` is in bytes.
void Attribute(GLuint index, int size, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

// One visible renderer in a camera's list. `distance` holds the squared distance, which sorts the
// same without a root: 3 before 4, as 9 before 16.
struct ForwardRenderer::Draw {
  const Renderer* renderer;
  float distance;
};

// The locations are read from meshProgram_, so the class must keep it declared before mesh_:
// members are initialised in that order. The list follows the field order of MeshUniforms; as the
// fields are all GLint, a swap would compile unnoticed.
ForwardRenderer::ForwardRenderer()
    : meshProgram_(kMeshVertex, kMeshFragment),
      screenProgram_(kScreenVertex, kScreenFragment),
      mesh_{meshProgram_.Uniform("uViewProjection"),
            meshProgram_.Uniform("uModel"),
            meshProgram_.Uniform("uNormalMatrix"),
            meshProgram_.Uniform("uTexture"),
            meshProgram_.Uniform("uColor"),
            meshProgram_.Uniform("uLit"),
            meshProgram_.Uniform("uToLight"),
            meshProgram_.Uniform("uLightColor"),
            meshProgram_.Uniform("uAmbient"),
            meshProgram_.Uniform("uFog"),
            meshProgram_.Uniform("uFogColor"),
            meshProgram_.Uniform("uFogRange"),
            meshProgram_.Uniform("uEye")} {
  MakeStreamBuffers(dynamicArray_, dynamicVertices_, dynamicIndices_);
  glBindVertexArray(dynamicArray_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIndices_);
  constexpr GLsizei kDynamicStride = sizeof(DynamicVertex);
  Attribute(0, 3, kDynamicStride, offsetof(DynamicVertex, position));
  Attribute(2, 2, kDynamicStride, offsetof(DynamicVertex, uv));
  Attribute(3, 4, kDynamicStride, offsetof(DynamicVertex, color));
  // DynamicVertex has no normal, so location 1 stays disabled in this array and the shader reads
  // this constant. It is context state, not part of the vertex array.
  glVertexAttrib3f(1, 0, 0, -1);

  MakeStreamBuffers(screenArray_, screenVertices_, screenIndices_);
  glBindVertexArray(screenArray_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, screenIndices_);
  constexpr GLsizei kScreenStride = sizeof(ScreenVertex);
  Attribute(0, 2, kScreenStride, offsetof(ScreenVertex, position));
  Attribute(1, 2, kScreenStride, offsetof(ScreenVertex, uv));
  Attribute(2, 4, kScreenStride, offsetof(ScreenVertex, color));
  // Unbound so that a later index buffer bind cannot replace the one recorded in screenArray_.
  glBindVertexArray(0);
}

// Frees only the stream objects. The programs and the cached meshes and textures go afterwards in
// the members' own destructors, so the context must outlast those too.
ForwardRenderer::~ForwardRenderer() {
  for (GLuint array : {dynamicArray_, screenArray_})
    glDeleteVertexArrays(1, &array);
  for (GLuint buffer : {dynamicVertices_, dynamicIndices_, screenVertices_, screenIndices_})
    glDeleteBuffers(1, &buffer);
}

// The scissor box limits clears as well as draws, so pixels outside `area` keep what they had.
// submitSeconds stays 0 in the returned stats.
FrameStats ForwardRenderer::Render(const glm::ivec4& area) {
  FrameStats stats;
  glViewport(area.x, area.y, area.z, area.w);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.z, area.w);
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) {
    // Without a camera nothing else clears the area, and the previous picture could show through
    // under the overlays.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : cameras)
    DrawCamera(*camera, stats);
  DrawOverlays(area, stats);
  glDisable(GL_SCISSOR_TEST);
  // Runs on each 60th call, so the GL objects of a dead mesh or texture can stay for up to 60
  // frames.
  if (++framesSinceSweep_ >= 60) {
    resources_.Sweep();
    framesSinceSweep_ = 0;
  }
  return stats;
}

// `lit` is passed apart from the material because DrawDynamic forces it off. A material without a
// texture falls back to Texture2D::White(), so the sampler does not keep the last material's
// texture.
void ForwardRenderer::UseMaterial(const Material& material, bool lit) {
  glUniform4fv(mesh_.color, 1, glm::value_ptr(material.color));
  glUniform1i(mesh_.lit, lit ? 1 : 0);
  const std::shared_ptr<Texture2D>& texture =
      material.mainTexture ? material.mainTexture : Texture2D::White();
  // The unit is chosen first because TextureFor binds to the active unit when it uploads.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_.TextureFor(texture));
}

void ForwardRenderer::DrawCamera(const Camera& camera, FrameStats& stats) {
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  const Frustum view(viewProjection);
  const Vector3 eye = camera.transform().position();
  // Skybox mode clears the colour too, so a missing or disabled Skybox leaves the background
  // colour. A mode not named here clears nothing, and the camera draws over what is there.
  if (camera.clearFlags == CameraClearFlags::SolidColor ||
      camera.clearFlags == CameraClearFlags::Skybox) {
    const Color c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (camera.clearFlags == CameraClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const Skybox* sky = camera.GetComponent<Skybox>();
  if (camera.clearFlags == CameraClearFlags::Skybox && sky != nullptr && sky->isActiveAndEnabled())
    sky_.Draw(*sky, viewProjection, eye);

  std::vector<Draw> opaque, transparent;
  for (const Renderer* renderer : RenderRegistry::renderers().Live()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const Bounds bounds = renderer->bounds();
    if (!view.Intersects(bounds)) continue;
    const Draw draw{renderer, SqrMagnitude(bounds.center - eye)};
    // Whatever is not a MeshRenderer counts as blended. For a mesh, material 0 decides for all its
    // submeshes.
    const bool blended = dynamic_cast<const MeshRenderer*>(renderer) == nullptr ||
                         renderer->MaterialForDrawing(0).renderMode == RenderMode::Transparent;
    (blended ? transparent : opaque).push_back(draw);
  }
  // Nearest first, so the depth test can reject hidden fragments before they are shaded.
  std::sort(opaque.begin(), opaque.end(),
            [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
  // Farthest first, because blending needs what lies behind to be in the picture already.
  std::sort(transparent.begin(), transparent.end(),
            [](const Draw& a, const Draw& b) { return a.distance > b.distance; });

  glUseProgram(meshProgram_.id());
  glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(mesh_.texture, 0);
  const Light* light = Light::main();
  // Negated to point from the surface to the light. Without a light the direction has no effect:
  // the light colour is zero and only ambient remains.
  const Vector3 toLight = light ? -light->transform().forward() : Vector3(0, 1, 0);
  const Vector3 lightColor = light ? Vector3(light->color) * light->intensity : Vector3(0);
  glUniform3fv(mesh_.toLight, 1, glm::value_ptr(toLight));
  glUniform3fv(mesh_.lightColor, 1, glm::value_ptr(lightColor));
  const Vector3 ambient(RenderSettings::ambientLight());
  glUniform3fv(mesh_.ambient, 1, glm::value_ptr(ambient));
  UseFog(camera.GetComponent<Fog>(), eye);

  // Set again for each camera, since DrawOverlays can leave the depth test and culling off from
  // the frame before.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // clockwise seen from the front, as meshes are wound

  auto drawMesh = [&](const MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->sharedMesh()) return;
    const std::shared_ptr<const Mesh> mesh = filter->sharedMesh();
    if (mesh->vertexCount() == 0) return;
    const GpuResources::MeshBuffers& buffers = resources_.MeshFor(mesh);
    const Matrix4x4& model = renderer.transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to a surface under uneven scale: with
    // scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The model matrix alone would tilt
    // it the wrong way.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    // Bound after MeshFor, which leaves no vertex array bound when it uploads.
    glBindVertexArray(buffers.vertexArray);
    for (std::size_t s = 0; s < buffers.subMeshes.size(); ++s) {
      const auto [first, count] = buffers.subMeshes[s];
      if (count == 0) continue;
      const Material& material = renderer.MaterialForDrawing(s);
      UseMaterial(material, material.lit);
      // GL takes the start as a byte offset into the index buffer: a submesh starting at index 6
      // begins at byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(std::uintptr_t{first} * sizeof(std::uint32_t)));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(count / 3);
    }
  };

  // The camera before this one ended its transparent pass with blending on.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The cast holds because only MeshRenderers are put in the opaque list.
  for (const Draw& draw : opaque)
    drawMesh(static_cast<const MeshRenderer&>(*draw.renderer));

  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target keeps its coverage: 0.5 over an opaque 1 gives
  // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA for both would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are tested against the opaque depth but write none, so they do not hide
  // each other.
  glDepthMask(GL_FALSE);
  const Vector3 viewerUp = camera.transform().up();
  for (const Draw& draw : transparent) {
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(draw.renderer)) {
      drawMesh(*meshRenderer);
      continue;
    }
    // The scratch geometry is refilled for each line or particle system, which therefore costs one
    // draw call of its own. A renderer of another kind leaves it empty, and DrawDynamic then
    // returns at once.
    dynamic_.Clear();
    if (const auto* line = dynamic_cast<const LineRenderer*>(draw.renderer)) {
      line->AppendGeometry(eye, dynamic_);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(draw.renderer)) {
      particles->AppendGeometry(eye, viewerUp, dynamic_);
    }
    DrawDynamic(dynamic_, draw.renderer->MaterialForDrawing(0), stats);
  }
  // Must be back on before the next camera, as glClear leaves the depth buffer untouched while the
  // mask is off.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// With fog off only the switch is sent: the shader then does not read the other fog values, which
// may be left from another camera.
void ForwardRenderer::UseFog(const Fog* fog, const Vector3& eye) {
  const bool on = fog != nullptr && fog->isActiveAndEnabled();
  glUniform1i(mesh_.fog, on ? 1 : 0);
  if (!on) return;
  // An end at or before the start would divide by nothing: the fog then starts at once.
  const float end = std::max(fog->endDistance, fog->startDistance + 1e-3f);
  glUniform3fv(mesh_.fogColor, 1, glm::value_ptr(Vector3(fog->color)));
  // A start of 10 with an end of 5 is sent as 10 to 10.001, so the shader's divisor stays above
  // zero.
  glUniform2f(mesh_.fogRange, fog->startDistance, end);
  glUniform3fv(mesh_.eye, 1, glm::value_ptr(eye));
}

// The vertices are already in world space, hence the identity matrices. Culling is off only for
// this draw and is restored for the meshes that may follow in the sorted list.
void ForwardRenderer::DrawDynamic(const DynamicGeometry& geometry, const Material& material,
                                  FrameStats& stats) {
  if (geometry.indices.empty()) return;
  const Matrix4x4 identity(1.0f);
  const glm::mat3 normalIdentity(1.0f);
  glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, glm::value_ptr(identity));
  glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalIdentity));
  // Strips and particles are flat ribbons: seen from both sides, never shaded.
  UseMaterial(material, false);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(dynamicArray_);
  // The vertex array does not record the GL_ARRAY_BUFFER binding, so it is bound by hand before
  // the upload. The index buffer is recorded and came with the array.
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVertices_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(DynamicVertex)),
               geometry.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
               geometry.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT,
                 nullptr);
  glEnable(GL_CULL_FACE);
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(geometry.indices.size() / 3);
}

// Works in pixels relative to `area`, whose corner the viewport already applies. The list is
// rebuilt each frame; if it is empty, no GL state changes.
void ForwardRenderer::DrawOverlays(const glm::ivec4& area, FrameStats& stats) {
  overlay_.Clear();
  ScreenOverlays::DrawAll(overlay_);
  if (overlay_.batches().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(screenProgram_.id());
  glUniform2f(screenProgram_.Uniform("uScreenSize"), static_cast<float>(area.z),
              static_cast<float>(area.w));
  glUniform1i(screenProgram_.Uniform("uTexture"), 0);
  glBindVertexArray(screenArray_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVertices_);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(overlay_.vertices().size() * sizeof(ScreenVertex)),
               overlay_.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(overlay_.indices().size() * sizeof(std::uint32_t)),
               overlay_.indices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  // Depth testing is off, so batches stack in list order and must not be sorted by texture.
  for (const ScreenDrawList::Batch& batch : overlay_.batches()) {
    glBindTexture(GL_TEXTURE_2D, resources_.TextureFor(batch.texture));
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(std::uintptr_t{batch.firstIndex} * sizeof(std::uint32_t)));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(batch.indexCount / 3);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine
