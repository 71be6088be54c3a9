/*
 * Collects textured triangles into one vertex array, one index array and a list of batches that
 * each cover a run of indices. AddQuad goes through AddTriangles, which extends the last batch or
 * opens a new one. The overlays are a process-wide list kept sorted by order, and DrawAll lets
 * each append to the draw list it is given.
 */
#include "engine/render/screen_draw_list.h"

#include <algorithm>

#include "engine/render/texture2d.h"

namespace engine {

void ScreenDrawList::AddTriangles(const std::shared_ptr<Texture2D>& texture,
                                  std::span<const ScreenVertex> vertices,
                                  std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.empty()) return;
  const std::shared_ptr<Texture2D>& used = texture ? texture : Texture2D::White();
  // Only the last batch is compared, because joining an earlier one would change the drawing
  // order: textures A, B, A make three batches.
  if (batches_.empty() || batches_.back().texture != used) {
    batches_.push_back({used, static_cast<std::uint32_t>(indices_.size()), 0});
  }
  // Taken before the insert, so it is the position of the first new vertex. With 4 vertices
  // already stored, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (std::uint32_t index : indices)
    indices_.push_back(base + index);
  batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void ScreenDrawList::AddQuad(const std::shared_ptr<Texture2D>& texture, const Vector4& rect,
                             const Vector4& uv, const Color& color) {
  const ScreenVertex corners[4] = {{{rect.x, rect.y}, {uv.x, uv.y}, color},
                                   {{rect.x, rect.w}, {uv.x, uv.w}, color},
                                   {{rect.z, rect.w}, {uv.z, uv.w}, color},
                                   {{rect.z, rect.y}, {uv.z, uv.y}, color}};
  static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, kQuad);
}

void ScreenDrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

namespace {
struct Overlay {
  int id;
  int order;
  ScreenOverlays::Draw draw;
};
std::vector<Overlay>& Overlays() {
  static std::vector<Overlay> overlays;
  return overlays;
}
int nextOverlayId = 1;
}  // namespace

int ScreenOverlays::Add(int order, Draw draw) {
  auto& overlays = Overlays();
  const int id = nextOverlayId++;
  // Finds the place after the last overlay of the same order, so equal orders keep the sequence in
  // which they were added.
  const auto at = std::upper_bound(overlays.begin(), overlays.end(), order,
                                   [](int o, const Overlay& overlay) { return o < overlay.order; });
  overlays.insert(at, {id, order, std::move(draw)});
  return id;
}

void ScreenOverlays::Remove(int id) {
  // An id that is not in the list changes nothing.
  std::erase_if(Overlays(), [id](const Overlay& overlay) { return overlay.id == id; });
}

void ScreenOverlays::DrawAll(ScreenDrawList& list) {
  // An overlay may remove itself while drawing (a canvas whose object is gone).
  const std::vector<Overlay> overlays = Overlays();
  for (const Overlay& overlay : overlays)
    overlay.draw(list);
}

}  // namespace engine
