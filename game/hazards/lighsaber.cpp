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
  type.Field("_tip", &Lighsaber::_tip)
      .Field("_base", &Lighsaber::_base)
      .Field("_meshParent", &Lighsaber::_meshParent)
      .Field("_trailFrameLength", &Lighsaber::_trailFrameLength)
      .Field("_forceAppliedToCut", &Lighsaber::_forceAppliedToCut);
}

engine::Vector3 Lighsaber::TipPosition() const {
  const engine::GameObject* tip = _tip.get();
  return tip != nullptr ? tip->transform().position() : transform().position();
}

engine::Vector3 Lighsaber::BasePosition() const {
  const engine::GameObject* base = _base.get();
  return base != nullptr ? base->transform().position() : transform().position();
}

void Lighsaber::Start() {
  _mesh = std::make_shared<engine::Mesh>();
  engine::GameObject* parent = _meshParent.get();
  if (engine::MeshFilter* filter =
          parent != nullptr ? parent->GetComponent<engine::MeshFilter>() : nullptr)
    filter->set_mesh(_mesh);
  else
    engine::Log::Warning("Lighsaber '{}': _meshParent has no MeshFilter, the trail is not shown",
                         name());
  if (_tip.get() == nullptr || _base.get() == nullptr)
    engine::Log::Error("Lighsaber '{}': _tip and _base must both be set", name());
  if (_trailFrameLength < 1) {
    engine::Log::Error("Lighsaber '{}': _trailFrameLength {} must be at least 1; no trail", name(),
                       _trailFrameLength);
  } else {
    const auto length = static_cast<std::size_t>(_trailFrameLength) * NUM_VERTICES;
    _vertices.assign(length, engine::vec3::zero);
    _triangles.assign(length, 0);
  }
  _previousTipPosition = TipPosition();
  _previousBasePosition = BasePosition();
}

void Lighsaber::LateUpdate() {
  if (_vertices.empty()) return;
  if (_frameCount == _vertices.size()) _frameCount = 0;

  const engine::Vector3 tip = TipPosition();
  const engine::Vector3 base = BasePosition();
  const engine::Vector3 previousTip = _previousTipPosition;
  const engine::Vector3 previousBase = _previousBasePosition;
  const engine::Vector3 quad[NUM_VERTICES] = {base,         tip,         previousTip,  base,
                                              previousTip,  tip,         previousTip,  base,
                                              previousBase, previousTip, previousBase, base};
  for (std::size_t i = 0; i < NUM_VERTICES; ++i) {
    _vertices[_frameCount + i] = quad[i];
    _triangles[_frameCount + i] = static_cast<int>(_frameCount + i);
  }
  _mesh->set_vertices(_vertices);
  _mesh->set_triangles(_triangles);

  _previousTipPosition = tip;
  _previousBasePosition = base;
  _frameCount += NUM_VERTICES;
}

void Lighsaber::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<Sliceable>() == nullptr) return;
  _triggerEnterTipPosition = TipPosition();
  _triggerEnterBasePosition = BasePosition();
}

void Lighsaber::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& cut = other.gameObject();
  if (cut.GetComponent<Sliceable>() == nullptr) return;
  _triggerExitTipPosition = TipPosition();

  // The plane the blade swept between entering and leaving, in the object's own coordinates.
  const engine::Vector3 sweptNormal =
      engine::Normalized(engine::Cross(_triggerExitTipPosition - _triggerEnterTipPosition,
                                       _triggerExitTipPosition - _triggerEnterBasePosition));
  const engine::Transform& own = cut.transform();
  const engine::Vector3 normal = engine::Normalized(
      engine::Vector3(glm::transpose(own.localToWorldMatrix()) * engine::Vector4(sweptNormal, 0)));
  const engine::Vector3 point = own.InverseTransformPoint(_triggerEnterTipPosition);
  engine::Plane plane(normal, point);
  if (engine::Dot(normal, engine::vec3::up) < 0) plane = plane.flipped();

  const auto pieces = Slicer::Slice(plane, cut);
  engine::Destroy(&cut);
  if (auto* body = pieces[1]->GetComponent<engine::Rigidbody>())
    body->AddForce(normal + engine::vec3::up * _forceAppliedToCut, engine::ForceMode::Impulse);
}

}  // namespace flockguard
