#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/types.h"

namespace engine {

class Texture2D;

// A vertex of the interface: a screen point in pixels from the bottom-left, a texture
// coordinate and a colour.
struct ScreenVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

// Triangles drawn over the cameras' picture, in the order they are added. Neighbouring runs with
// the same texture become one draw call.
class ScreenDrawList {
 public:
  struct Batch {
    std::shared_ptr<Texture2D> texture;  // never null: white stands in for "none"
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // `indices` count from the first of `vertices`.
  void AddTriangles(const std::shared_ptr<Texture2D>& texture,
                    std::span<const ScreenVertex> vertices, std::span<const std::uint32_t> indices);
  // rect and uv as (x min, y min, x max, y max).
  void AddQuad(const std::shared_ptr<Texture2D>& texture, const Vector4& rect, const Vector4& uv,
               const Color& color);
  void Clear();

  const std::vector<ScreenVertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<ScreenVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
};

// What draws over the cameras each frame (canvases add themselves), by ascending order, then
// by when they were added.
class ScreenOverlays {
 public:
  using Draw = std::function<void(ScreenDrawList&)>;
  static int Add(int order, Draw draw);
  static void Remove(int id);
  static void DrawAll(ScreenDrawList& list);
};

}  // namespace engine
