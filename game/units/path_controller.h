#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace flockguard {

class PathCreator;

// The level's walking path as seen by the units: nearest point, next point, and a next point
// spread out at random so the crowd does not walk in single file.
class PathController final : public engine::Behaviour {
  FG_REFLECTED(PathController, engine::Behaviour)

 public:
  static PathController* Instance() { return instance_.get(); }

  void Awake() override;

  PathCreator* GetPathCreator() const;
  // Null when the path has no points.
  engine::Transform* GetNearestPoint(const engine::Vector3& from) const;
  // The point after `current`; the first point for one not on the path; null after the last.
  engine::Transform* GetNextPoint(const engine::Transform* current) const;
  engine::Vector3 GetNextPointInRadius(const engine::Vector3& from) const;

  float offsetPath = 2;

 private:
  engine::Ref<PathCreator> pathCreator_;
  static inline engine::Ref<PathController> instance_;
};

}  // namespace flockguard
