/*
 * Builds and clears the path's point objects and the lines between them. New points come from
 * MakePoint and are stored in walking order. Lines do not follow such edits: FillLines has to be
 * called to redraw them from the current points. The vectors only refer to scene objects, so
 * clearing destroys each living object before emptying its vector.
 */
#include "game/units/path_creator.h"

#include <string>

#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/line_renderer.h"

namespace flockguard {

FG_DEFINE_TYPE(PathCreator) {
  type.Field("pathPoints", &PathCreator::pathPoints_)
      .Field("pathLines", &PathCreator::pathLines_)
      .Field("pathContent", &PathCreator::pathContent)
      .Field("pathPointTemplate", &PathCreator::pathPointTemplate)
      .Field("pathLineTemplate", &PathCreator::pathLineTemplate)
      .Method("CreateNewPath", &PathCreator::CreateNewPath)
      .Method("AddNewPathPoint", &PathCreator::AddNewPathPoint)
      .Method("FillLines", &PathCreator::FillLines)
      .Method("ClearPath", &PathCreator::ClearPath)
      .Method("ClearLines", &PathCreator::ClearLines)
      .Method("RemoveLastPoint", &PathCreator::RemoveLastPoint);
}

void PathCreator::CreateNewPath() {
  // Checked first, so a missing template leaves the old path standing.
  if (!pathPointTemplate) {
    engine::Log::Error("PathCreator '{}': no pathPointTemplate; the path is left as it is", name());
    return;
  }
  ClearPath();
  ClearLines();
  if (engine::Transform* point = MakePoint(1)) pathPoints_.emplace_back(point);
}

void PathCreator::AddNewPathPoint() {
  if (pathPoints_.empty()) {
    CreateNewPath();
    return;
  }
  // The number is one past the current count, so a fourth point is named "Path Point 4".
  if (engine::Transform* point = MakePoint(pathPoints_.size() + 1)) pathPoints_.emplace_back(point);
}

void PathCreator::FillLines() {
  if (!pathLineTemplate) {
    engine::Log::Error("PathCreator '{}': no pathLineTemplate; the lines are left as they are",
                       name());
    return;
  }
  if (!pathLines_.empty()) ClearLines();
  // Written as i + 1 < size because size() - 1 would wrap around on an empty path. Three points
  // give two lines, one point gives none.
  for (std::size_t i = 0; i + 1 < pathPoints_.size(); ++i) {
    engine::Transform* from = pathPoints_[i].get();
    const engine::Transform* to = pathPoints_[i + 1].get();
    if (from == nullptr || to == nullptr) {
      // Numbers are shown from 1, like the names MakePoint gives.
      engine::Log::Warning("PathCreator '{}': path point {} or {} is gone; no line between them",
                           name(), i + 1, i + 2);
      continue;
    }
    // Each line is created under its starting point.
    engine::GameObject* copy = engine::Instantiate(*pathLineTemplate, from);
    if (copy == nullptr) return;  // the instantiation logged why
    auto* line = copy->GetComponentInChildren<engine::LineRenderer>(true);
    if (line == nullptr) {
      engine::Log::Error("PathCreator '{}': pathLineTemplate '{}' holds no LineRenderer", name(),
                         pathLineTemplate->path());
      // The copy is not in pathLines_ yet, so ClearLines could not remove it later. Returning also
      // avoids repeating the same failure for each remaining pair.
      engine::DestroyImmediate(copy);
      return;
    }
    line->SetPositions({from->position(), to->position()});
    pathLines_.emplace_back(line);
  }
}

void PathCreator::ClearPath() {
  for (const engine::Ref<engine::Transform>& point : pathPoints_) {
    if (engine::Transform* alive = point.get()) engine::DestroyImmediate(&alive->gameObject());
  }
  pathPoints_.clear();
  // Lines sit under their points and may have gone with them; ClearLines skips dead references and
  // drops the entries.
  ClearLines();
}

void PathCreator::ClearLines() {
  for (const engine::Ref<engine::LineRenderer>& line : pathLines_) {
    if (engine::LineRenderer* alive = line.get()) engine::DestroyImmediate(&alive->gameObject());
  }
  pathLines_.clear();
}

void PathCreator::RemoveLastPoint() {
  // Also covers an empty path, where back() would be invalid.
  if (pathPoints_.size() < 2) return;
  if (engine::Transform* last = pathPoints_.back().get())
    engine::DestroyImmediate(&last->gameObject());
  // The entry is dropped even when its object was already gone.
  pathPoints_.pop_back();
}

engine::Transform* PathCreator::MakePoint(std::size_t number) {
  // AddNewPathPoint does not check the template before calling, so the test is needed here too.
  if (!pathPointTemplate) {
    engine::Log::Error("PathCreator '{}': no pathPointTemplate; no point is added", name());
    return nullptr;
  }
  engine::GameObject* point = engine::Instantiate(*pathPointTemplate, pathContent.get());
  if (point == nullptr) return nullptr;  // the instantiation logged why
  point->set_name("Path Point " + std::to_string(number));
  return &point->transform();
}

}  // namespace flockguard
