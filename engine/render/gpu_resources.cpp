/*
 * Caches GL copies of meshes and textures, keyed by the address of their source. MeshFor and
 * TextureFor return the cached objects and upload again when the source's version has changed or
 * the address now belongs to another object. Entries hold weak references, so the cache keeps no
 * source alive; Sweep frees the entries whose source has died. The calls need the GL context
 * current, the destructor included.
 */
#include "engine/render/gpu_resources.h"

#include "engine/render/mesh.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// The source an entry was made from is `candidate` and still lives (an address can be reused).
template <typename T>
bool SameSource(const std::weak_ptr<const T>& source, const T* candidate) {
  // An expired source locks to null, so a new object at a dead one's address does not match and is
  // uploaded afresh.
  const auto held = source.lock();
  return held && held.get() == candidate;
}

}  // namespace

GpuResources::~GpuResources() {
  for (auto& [mesh, entry] : meshes_)
    Free(entry.buffers);
  for (auto& [texture, entry] : textures_)
    glDeleteTextures(1, &entry.name);
}

void GpuResources::Free(MeshBuffers& buffers) {
  glDeleteVertexArrays(1, &buffers.vertexArray);
  glDeleteBuffers(1, &buffers.vertexBuffer);
  glDeleteBuffers(1, &buffers.indexBuffer);
  // Zeroed names make a later Upload generate new ones.
  buffers = {};
}

// Interleaves the vertex streams into twelve floats each and joins the submeshes into one index
// buffer. A missing stream gets a default: normal up, uv zero, colour white.
void GpuResources::Upload(const Mesh& mesh, MeshBuffers& buffers) {
  const std::size_t count = mesh.vertexCount();
  std::vector<float> data;
  data.reserve(count * 12);
  for (std::size_t i = 0; i < count; ++i) {
    const Vector3 p = mesh.vertices()[i];
    const Vector3 n = mesh.normals().empty() ? Vector3(0, 1, 0) : mesh.normals()[i];
    const Vector2 t = mesh.uv().empty() ? Vector2(0) : mesh.uv()[i];
    const Color c = mesh.colors().empty() ? Color(1) : mesh.colors()[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a});
  }
  std::vector<std::uint32_t> indices;
  buffers.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int>& part = mesh.GetTriangles(s);
    // Stored as (first index, count): submeshes of 6 and 3 indices give (0, 6) and (6, 3).
    buffers.subMeshes.emplace_back(static_cast<std::uint32_t>(indices.size()),
                                   static_cast<std::uint32_t>(part.size()));
    indices.insert(indices.end(), part.begin(), part.end());
  }
  // A repeated upload keeps the names and only replaces their contents.
  if (buffers.vertexArray == 0) {
    glGenVertexArrays(1, &buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glGenBuffers(1, &buffers.indexBuffer);
  }
  glBindVertexArray(buffers.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // Bound while the vertex array is bound, which records it for drawing.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  const int sizes[4] = {3, 3, 2, 4};
  std::uintptr_t offset = 0;
  for (GLuint attribute = 0; attribute < 4; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, kMeshStride,
                          reinterpret_cast<const void*>(offset));
    // The offsets come out as 0, 12, 24 and 32 bytes, in the order the floats were written above.
    offset += static_cast<std::uintptr_t>(sizes[attribute]) * sizeof(float);
  }
  glBindVertexArray(0);
}

const GpuResources::MeshBuffers& GpuResources::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  MeshEntry& entry = meshes_[mesh.get()];
  // A fresh entry has no source, so its first use uploads too.
  if (!SameSource(entry.source, mesh.get()) || entry.version != mesh->version()) {
    entry.source = mesh;
    entry.version = mesh->version();
    Upload(*mesh, entry.buffers);
  }
  return entry.buffers;
}

// Leaves the texture bound only when it uploads, so callers bind the returned name themselves.
GLuint GpuResources::TextureFor(const std::shared_ptr<const Texture2D>& texture) {
  TextureEntry& entry = textures_[texture.get()];
  if (SameSource(entry.source, texture.get()) && entry.version == texture->version())
    return entry.name;
  entry.source = texture;
  entry.version = texture->version();
  if (entry.name == 0) glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->pixels().data());
  const GLint filter = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // No mipmaps are uploaded, so GL's default minifying filter, which needs them, would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return entry.name;
}

// erase returns the next entry, so the loops step forward only when they keep one.
void GpuResources::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Free(it->second.buffers);
    it = meshes_.erase(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.name);
    it = textures_.erase(it);
  }
}

}  // namespace engine
