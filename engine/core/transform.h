#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace engine {

enum class Space { Self, World };

// Position, rotation and scale of an object, relative to its parent, and the hierarchy of
// parents and children. World values are derived from the parent chain and cached until a local
// value of this transform or an ancestor changes.
class Transform final : public Component {
  FG_REFLECTED(Transform, Component)

 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(const Vector3& position);
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(const Quaternion& rotation);
  Vector3 localScale() const { return localScale_; }
  void set_localScale(const Vector3& scale);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void set_localEulerAngles(const Vector3& degrees) { set_localRotation(Euler(degrees)); }
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  Vector3 position() const;
  void set_position(const Vector3& position);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& rotation);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void set_eulerAngles(const Vector3& degrees) { set_rotation(Euler(degrees)); }
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  // The world scale, exact for uniform scales and unrotated chains.
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * vec3::forward; }
  void set_forward(const Vector3& forward) { set_rotation(LookRotation(forward)); }
  Vector3 up() const { return rotation() * vec3::up; }
  void set_up(const Vector3& up) { set_rotation(FromToRotation(vec3::up, up)); }
  Vector3 right() const { return rotation() * vec3::right; }
  void set_right(const Vector3& right) { set_rotation(FromToRotation(vec3::right, right)); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return Inverse(localToWorldMatrix()); }
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = vec3::up) {
    LookAt(target.position(), worldUp);
  }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Keeps the world pose when `worldPositionStays`, else keeps the local values. A parent in
  // another scene moves this object there. Refused, with an error, if `parent` is this transform
  // or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* parent) { SetParent(parent, true); }
  std::size_t childCount() const { return children_.size(); }
  Transform& GetChild(std::size_t index) const { return *children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

  // Set whenever the pose changes; the caller resets it.
  bool hasChanged = false;
  // Grows whenever the world pose of this transform may have changed.
  std::uint64_t poseVersion() const { return poseVersion_; }
  // Grows whenever any transform's world pose may have changed: lets a module skip its walk over
  // the transforms it mirrors when nothing moved.
  static std::uint64_t anyPoseVersion() { return anyPoseVersion_; }

 private:
  friend class World;
  void LocalChanged();
  void MarkWorldDirty();
  void UpdateWorld() const;
  // This transform's world values from its parent's, which are up to date.
  void UpdateWorldFromParent() const;
  void SetParentRaw(Transform* parent);

  // What a move marks in every descendant, together after hasChanged: one or two cache lines of
  // each, not three, when a crowd of hierarchies moves every frame.
  mutable bool worldDirty_ = true;
  std::uint64_t poseVersion_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = kIdentityRotation;
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 localToWorld_{1.0f};
  mutable Quaternion worldRotation_ = kIdentityRotation;
  static inline std::uint64_t anyPoseVersion_ = 0;
};

}  // namespace engine
