#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Mesh;
class Texture2D;

// GPU copies of meshes and textures, made on first use and remade when the source's version
// changes. Entries whose source is gone are freed by Sweep.
class GpuResources {
 public:
  struct MeshBuffers {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    // (first index, index count) per sub-mesh.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> subMeshes;
  };

  GpuResources() = default;
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  const MeshBuffers& MeshFor(const std::shared_ptr<const Mesh>& mesh);
  GLuint TextureFor(const std::shared_ptr<const Texture2D>& texture);
  void Sweep();

  // Interleaved position 3, normal 3, uv 2, colour 4 floats.
  static constexpr GLsizei kMeshStride = 12 * sizeof(float);

 private:
  struct MeshEntry {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    MeshBuffers buffers;
  };
  struct TextureEntry {
    std::weak_ptr<const Texture2D> source;
    std::uint64_t version = 0;
    GLuint name = 0;
  };
  static void Upload(const Mesh& mesh, MeshBuffers& buffers);
  static void Free(MeshBuffers& buffers);

  std::unordered_map<const Mesh*, MeshEntry> meshes_;
  std::unordered_map<const Texture2D*, TextureEntry> textures_;
};

}  // namespace engine
