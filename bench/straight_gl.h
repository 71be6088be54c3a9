/*
 * Holds the sources of a small lit shader and two classes that own GL objects, creating them in
 * the constructor and deleting them in the destructor. A GL context must therefore be current over
 * their whole life. The caller puts a program in use, sets its uniforms and calls Draw; the mesh
 * feeds attributes 0 and 1, the locations the vertex shader declares. Pixels land in whichever
 * framebuffer is bound at that moment.
 */
#pragma once

// The peers of the drawing benchmarks: meshes drawn with straight GL calls, one program, one
// buffer pair per mesh and a matrix upload and a draw per object, into a picture buffer of the
// size the display draws into.
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

#include "engine/math/vector.h"

namespace bench {

// The raw string opens directly with #version because GLSL ES 3.00 accepts that directive only on
// the first line.
inline constexpr const char* kStraightVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vNormal;
void main() {
  vNormal = mat3(uModel) * aNormal;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
})";

// A surface facing away from the light keeps 0.25 of its colour; one at 60 degrees to a unit
// uToLight gets 0.25 + 0.5 = 0.75. uToLight is not normalised here, so its length scales the
// second term.
inline constexpr const char* kStraightFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
out vec4 fragColor;
void main() {
  fragColor = vec4(uColor.rgb * (0.25 + max(dot(normalize(vNormal), uToLight), 0.0)), 1.0);
})";

// A colour and depth target of its own, bound while it lives.
class PictureBuffer {
 public:
  PictureBuffer(int width, int height) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    // Attaching acts on the bound framebuffer, so this must come before the two calls below. It
    // stays bound afterwards.
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              renderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              renderbuffers_[1]);
  }
  ~PictureBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(2, renderbuffers_);
  }
  // A copy would delete the same GL names a second time.
  PictureBuffer(const PictureBuffer&) = delete;
  PictureBuffer& operator=(const PictureBuffer&) = delete;

  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

 private:
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {0, 0};
};

// Positions and normals interleaved, and the triangle list, in buffers of their own.
class StraightMesh {
 public:
  StraightMesh(const std::vector<engine::Vector3>& positions,
               const std::vector<engine::Vector3>& normals, const std::vector<int>& indices)
      : indexCount_(static_cast<GLsizei>(indices.size())) {
    std::vector<float> data;
    data.reserve(positions.size() * 6);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      const engine::Vector3 p = positions[i];
      // A position without a normal gets one pointing up, so each vertex is always six floats: 24
      // bytes, with the normal at byte 12.
      const engine::Vector3 n = i < normals.size() ? normals[i] : engine::Vector3(0, 1, 0);
      data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while array_ is bound; Draw then
    // needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(int)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    // Unbinding keeps later element buffer bindings from changing this mesh's array.
    glBindVertexArray(0);
  }
  ~StraightMesh() {
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &array_);
  }
  StraightMesh(const StraightMesh&) = delete;
  StraightMesh& operator=(const StraightMesh&) = delete;

  void Draw() const {
    glBindVertexArray(array_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
  }

 private:
  GLuint array_ = 0;
  GLuint buffers_[2] = {0, 0};
  GLsizei indexCount_ = 0;
};

}  // namespace bench
