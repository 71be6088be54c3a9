#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class LineRenderer;
class Template;
class Transform;
}  // namespace engine

namespace flockguard {

// The authoring side of the level's path: the points in walking order, made from a template
// under one parent, and the lines drawn between consecutive points.
class PathCreator final : public engine::Behaviour {
  FG_REFLECTED(PathCreator, engine::Behaviour)

 public:
  const std::vector<engine::Ref<engine::Transform>>& PathPoints() const { return pathPoints_; }
  const std::vector<engine::Ref<engine::LineRenderer>>& PathLines() const { return pathLines_; }

  // Replaces the path with a single new point.
  void CreateNewPath();
  void AddNewPathPoint();
  // Redraws one line from each point to the next.
  void FillLines();
  void ClearPath();
  void ClearLines();
  // Never removes the only point.
  void RemoveLastPoint();

  engine::Ref<engine::Transform> pathContent;
  std::shared_ptr<engine::Template> pathPointTemplate;
  std::shared_ptr<engine::Template> pathLineTemplate;

 private:
  // Null, with the problem logged, when the template is missing or cannot be built.
  engine::Transform* MakePoint(std::size_t number);

  std::vector<engine::Ref<engine::Transform>> pathPoints_;
  std::vector<engine::Ref<engine::LineRenderer>> pathLines_;
};

}  // namespace flockguard
