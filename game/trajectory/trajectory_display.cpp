/*
 * Builds a pool of inactive dots on enable, then moves and shows them whenever a flight is
 * computed. An update runs one of two calculations, chosen by UsePhysicMode, and lays its result
 * out over the pool. The pool lives from enable to disable, while the marker is made once and
 * kept.
 */
#include "game/trajectory/trajectory_display.h"

#include "engine/assets/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(TrajectoryDisplay) {
  type.Field("_bulletTemplate", &TrajectoryDisplay::_bulletTemplate)
      .Field("_target", &TrajectoryDisplay::_target)
      .Field("_velocity", &TrajectoryDisplay::_velocity)
      .Field("_angularVelocity", &TrajectoryDisplay::_angularVelocity)
      .Field("UsePhysicMode", &TrajectoryDisplay::UsePhysicMode);
}

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A dot is the thrown body's look only: were its colliders and body kept, the dots would fall,
// and the flight would bounce off its own dots.
void KeepLooksOnly(engine::GameObject& dot) {
  // Removed immediately, so a prediction made later in the same frame cannot meet them.
  for (engine::Rigidbody* body : dot.GetComponentsInChildren<engine::Rigidbody>(true))
    engine::DestroyImmediate(body);
  for (engine::Collider* collider : dot.GetComponentsInChildren<engine::Collider>(true))
    engine::DestroyImmediate(collider);
}
}  // namespace

void TrajectoryDisplay::OnEnable() {
  _config = &TrajectoryConfig::Instance();
  // Only reports: setup goes on, and LayOut checks the spacing again before using it.
  if (_config->EmitBallEachSimulationStep() < 1) {
    engine::Log::Error(
        "TrajectoryDisplay on '{}': TrajectoryConfig _emitBallEachSimulationStep is {}, it must "
        "be 1 or more; no dots are shown",
        gameObject().name(), _config->EmitBallEachSimulationStep());
  }
  if (_bulletTemplate) {
    for (int i = 0; i < _config->ObjectsCount(); ++i) {
      engine::GameObject* dot = engine::Instantiate(*_bulletTemplate, &transform());
      if (dot == nullptr) break;
      // Hidden from the start, as a dot has no place until a flight is laid out.
      dot->SetActive(false);
      KeepLooksOnly(*dot);
      _instances.emplace_back(dot);
    }
  } else {
    engine::Log::Warning("TrajectoryDisplay on '{}': it has no _bulletTemplate",
                         gameObject().name());
  }
  // The marker outlives OnDisable, so the second check keeps a later enable from making another.
  if (_config->RigballCollisionTemplate() && !_rigballTargetInstance) {
    _rigballTargetInstance = engine::Instantiate(*_config->RigballCollisionTemplate());
    Show(_rigballTargetInstance, false);
  }
  Show(_target, false);
  // Both are made together, so ShowTrajectory need only test math_ before using either.
  math_ = std::make_unique<MathCalculation>(*_config);
  physic_ = std::make_unique<PhysicCalculation>(*_config);
}

// The pool must be emptied here because OnEnable appends a full new set each time.
void TrajectoryDisplay::OnDisable() {
  for (const engine::Ref<engine::GameObject>& dot : _instances)
    if (dot) engine::Destroy(dot.get());
  _instances.clear();
}

// Shows the target alone; dots and marker wait for the next computed flight.
void TrajectoryDisplay::EnableTrajectory() {
  Show(_target, true);
}

void TrajectoryDisplay::DisableTrajectory() {
  for (const engine::Ref<engine::GameObject>& dot : _instances)
    Show(dot, false);
  Show(_rigballTargetInstance, false);
  Show(_target, false);
}

// The call serves as a refresh: the flight is recomputed from the current position and launch
// values, whatever the aim point. Before the first enable there is no calculation, and nothing
// happens.
void TrajectoryDisplay::UpdateTrajectory(const engine::Vector3&) {
  if (!_bulletTemplate || !math_) return;
  ShowTrajectory(*_bulletTemplate, transform().position(), _velocity, _angularVelocity);
}

void TrajectoryDisplay::ShowTrajectory(const engine::Template& bodyTemplate,
                                       const engine::Vector3& origin, const engine::Vector3& speed,
                                       const engine::Vector3& angularVelocity) {
  if (!math_) return;
  TrajectoryCalculationBase& calculation =
      UsePhysicMode ? static_cast<TrajectoryCalculationBase&>(*physic_) : *math_;
  LayOut(calculation.ShowTrajectory(bodyTemplate, origin, speed, angularVelocity));
}

void TrajectoryDisplay::LayOut(const TrajectoryResult& result) {
  const int every = _config->EmitBallEachSimulationStep();
  const float dots = static_cast<float>(_instances.size());
  std::size_t shown = 0;
  // A second collision at 37 with a spacing of 5 leaves dots at points 0 to 35, eight in all.
  // Without one, the row's own length is the limit.
  const int last =
      result.SecondCollisionPointIndex.value_or(static_cast<int>(result.Points.size()));
  // The spacing test comes first, so a spacing of 0 never reaches the remainder below. The loop is
  // then skipped and every dot gets hidden.
  for (int j = 0; every >= 1 && j < static_cast<int>(result.Points.size()) && j <= last; ++j) {
    // Once the pool is used up the remaining points get no dot. This also keeps an empty pool from
    // reaching the division by its size.
    if (j % every != 0 || shown >= _instances.size()) continue;
    engine::GameObject* dot = _instances[shown].get();
    // Counted before the null check, so a destroyed dot uses up its slot and leaves a gap.
    ++shown;
    if (dot == nullptr) continue;
    // The curve is read at the point index over the pool size, not at a distance. With 20 dots and
    // a spacing of 5, the first three dots read it at 0, 0.25 and 0.5; the value can pass 1.
    const float scale = _config->SizeByDistance().Evaluate(static_cast<float>(j) / dots);
    dot->transform().set_position(result.Points[static_cast<std::size_t>(j)]);
    dot->transform().set_localScale({scale, scale, scale});
    dot->SetActive(true);
  }
  // Dots past the end of the row are hidden, also those a longer row showed before.
  for (std::size_t k = shown; k < _instances.size(); ++k)
    Show(_instances[k], false);
  // A flight from PhysicCalculation carries no collision point, so in that mode the marker is
  // hidden.
  if (_rigballTargetInstance) {
    if (result.FirstCollisionPoint)
      _rigballTargetInstance->transform().set_position(*result.FirstCollisionPoint);
    Show(_rigballTargetInstance, result.FirstCollisionPoint.has_value());
  }
}

std::vector<engine::GameObject*> TrajectoryDisplay::ShownDots() const {
  std::vector<engine::GameObject*> shown;
  // Pool order is also flight order, because LayOut hands dots out from the front.
  for (const engine::Ref<engine::GameObject>& dot : _instances)
    if (dot && dot->activeSelf()) shown.push_back(dot.get());
  return shown;
}

engine::GameObject* TrajectoryDisplay::ShownMarker() const {
  return _rigballTargetInstance && _rigballTargetInstance->activeSelf()
             ? _rigballTargetInstance.get()
             : nullptr;
}

}  // namespace flockguard
