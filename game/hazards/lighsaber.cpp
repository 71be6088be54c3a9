/*
 * Does two separate jobs with the same two points, tip and base. For the trail, Start sets up
 * buffers of fixed size and LateUpdate writes one swept quad per frame into them, overwriting the
 * oldest when they are full. For the cut, OnTriggerEnter stores where the blade went in, and
 * OnTriggerExit joins that with the tip's position on leaving into a plane, so it depends on the
 * entry having come first.
 */
#include "game/hazards/lighsaber.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/plane.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "game/slicing/sliceable.h"
#include "game/slicing/slicer.h"

namespace flockguard {

FG_DEFINE_TYPE(Lighsaber) {
  type.Field("_tip", &Lighsaber::tip)
      .Field("_base", &Lighsaber::base)
      .Field("_meshParent", &Lighsaber::meshParent)
      .Field("_trailFrameLength", &Lighsaber::trailFrameLength)
      .Field("_forceAppliedToCut", &Lighsaber::forceAppliedToCut);
}

// Falls back on the blade's own position when tip is not set, so callers need no check.
engine::Vector3 Lighsaber::TipPosition() const {
  const engine::GameObject* object = tip.get();
  return object != nullptr ? object->transform().position() : transform().position();
}

engine::Vector3 Lighsaber::BasePosition() const {
  const engine::GameObject* object = base.get();
  return object != nullptr ? object->transform().position() : transform().position();
}

void Lighsaber::Start() {
  mesh_ = std::make_shared<engine::Mesh>();
  engine::GameObject* parent = meshParent.get();
  if (engine::MeshFilter* filter =
          parent != nullptr ? parent->GetComponent<engine::MeshFilter>() : nullptr)
    filter->set_mesh(mesh_);
  else
    engine::Log::Warning("Lighsaber '{}': _meshParent has no MeshFilter, the trail is not shown",
                         name());
  if (tip.get() == nullptr || base.get() == nullptr)
    engine::Log::Error("Lighsaber '{}': _tip and _base must both be set", name());
  if (trailFrameLength < 1) {
    engine::Log::Error("Lighsaber '{}': _trailFrameLength {} must be at least 1; no trail", name(),
                       trailFrameLength);
  } else {
    const auto length = static_cast<std::size_t>(trailFrameLength) * NUM_VERTICES;
    vertices_.assign(length, engine::vec3::zero);
    // Triangles whose indices are all 0 have no area, so the part not yet written draws nothing.
    triangles_.assign(length, 0);
  }
  // Taken here so that the first quad does not stretch from the world origin to the blade.
  previousTipPosition_ = TipPosition();
  previousBasePosition_ = BasePosition();
}

void Lighsaber::LateUpdate() {
  // Empty buffers mean that Start refused the trail length.
  if (vertices_.empty()) return;
  // With 3 frames the buffers hold 36 entries: writes begin at 0, 12 and 24, and the fourth frame
  // goes back to 0.
  if (frameCount_ == vertices_.size()) frameCount_ = 0;

  const engine::Vector3 currentTip = TipPosition();
  const engine::Vector3 currentBase = BasePosition();
  const engine::Vector3 previousTip = previousTipPosition_;
  const engine::Vector3 previousBase = previousBasePosition_;
  // Two pairs of triangles; the second of each pair repeats the first in the opposite order, so
  // the trail has a face on both sides.
  const engine::Vector3 quad[NUM_VERTICES] = {currentBase,  currentTip,  previousTip,  currentBase,
                                              previousTip,  currentTip,  previousTip,  currentBase,
                                              previousBase, previousTip, previousBase, currentBase};
  for (std::size_t i = 0; i < NUM_VERTICES; ++i) {
    vertices_[frameCount_ + i] = quad[i];
    triangles_[frameCount_ + i] = static_cast<int>(frameCount_ + i);
  }
  mesh_->set_vertices(vertices_);
  mesh_->set_triangles(triangles_);

  previousTipPosition_ = currentTip;
  previousBasePosition_ = currentBase;
  frameCount_ += NUM_VERTICES;
}

void Lighsaber::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<Sliceable>() == nullptr) return;
  triggerEnterTipPosition_ = TipPosition();
  triggerEnterBasePosition_ = BasePosition();
}

void Lighsaber::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& cut = other.gameObject();
  if (cut.GetComponent<Sliceable>() == nullptr) return;
  triggerExitTipPosition_ = TipPosition();

  // The plane the blade swept between entering and leaving, in the object's own coordinates.
  const engine::Vector3 sweptNormal =
      engine::Normalized(engine::Cross(triggerExitTipPosition_ - triggerEnterTipPosition_,
                                       triggerExitTipPosition_ - triggerEnterBasePosition_));
  const engine::Transform& own = cut.transform();
  // The transposed matrix takes a normal from world to local space and keeps it perpendicular to
  // the plane under uneven scale too; w 0 keeps it a direction. With scale (2, 1, 1) and no
  // rotation, the direction (1, 1, 0) becomes (2, 1, 0) before it is normalized.
  const engine::Vector3 normal = engine::Normalized(
      engine::Vector3(glm::transpose(own.localToWorldMatrix()) * engine::Vector4(sweptNormal, 0)));
  const engine::Vector3 point = own.InverseTransformPoint(triggerEnterTipPosition_);
  engine::Plane plane(normal, point);
  // Opposite swings give opposite normals; the flip keeps the plane from facing down in either
  // case.
  if (engine::Dot(normal, engine::vec3::up) < 0) plane = plane.flipped();

  // Slice works on the object, so it comes before Destroy. It has to return at least two pieces,
  // since the second is pushed.
  const auto pieces = Slicer::Slice(plane, cut);
  engine::Destroy(&cut);
  if (auto* body = pieces[1]->GetComponent<engine::Rigidbody>())
    body->AddForce(normal + engine::vec3::up * forceAppliedToCut, engine::ForceMode::Impulse);
}

}  // namespace flockguard
