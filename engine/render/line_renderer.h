#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/dynamic_geometry.h"
#include "engine/render/renderer.h"

namespace engine {

// A strip through `positions`, facing the camera, its width and colour going from the start
// values to the end values along the line. Positions are world points when `useWorldSpace`,
// else points local to the object.
class LineRenderer final : public Renderer {
  FG_REFLECTED(LineRenderer, Renderer)

 public:
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Index outside the list: logged and ignored.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;

  void set_widthMultiplier(float width) { startWidth = endWidth = width; }
  void set_color(const Color& color) { startColor = endColor = color; }

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  bool useWorldSpace = true;
  bool loop = false;

  Bounds bounds() const override;
  // Appends the strip as seen from `viewer` (a world point).
  void AppendGeometry(const Vector3& viewer, DynamicGeometry& out) const;

 private:
  std::vector<Vector3> WorldPoints() const;

  std::vector<Vector3> positions_;
};

}  // namespace engine
