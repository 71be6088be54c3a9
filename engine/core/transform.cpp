/*
 * Stores local poses and derives world poses on demand. Setters write local values, world setters
 * after converting theirs into the parent's space, and mark the whole subtree dirty. World getters
 * go through UpdateWorld, which recomputes the dirty ancestors from the top down and caches the
 * results in mutable fields. This rests on one rule: everything below a dirty transform is dirty
 * too, so a change to a local value or a parent must end in MarkWorldDirty.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(Transform) {}

namespace transform_detail {
namespace {
// The walks' stacks, kept from call to call: moving a transform allocates nothing once they have
// grown to the deepest hierarchy moved.
thread_local std::vector<Transform*> gPending;
thread_local std::vector<const Transform*> gDirty;
thread_local std::vector<const Transform*> gChain;
}  // namespace
}  // namespace transform_detail

void Transform::set_localPosition(const Vector3& position) {
  localPosition_ = position;
  LocalChanged();
}

void Transform::set_localRotation(const Quaternion& rotation) {
  // Callers such as Rotate pass products of quaternions, whose rounding errors would add up over
  // many turns without this.
  localRotation_ = Normalized(rotation);
  LocalChanged();
}

void Transform::set_localScale(const Vector3& scale) {
  localScale_ = scale;
  LocalChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = Normalized(rotation);
  LocalChanged();
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  return Vector3(m[3]);
}

void Transform::set_position(const Vector3& position) {
  // Under a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) becomes local (2,
  // 0, 0).
  set_localPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::set_rotation(const Quaternion& rotation) {
  // Solves world = parent * local, as UpdateWorldFromParent forms it, for local; the order of the
  // factors matters.
  set_localRotation(parent_ ? Inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  if (parent_) {
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                Inverse(parent_->rotation()) * rotation);
  } else {
    SetLocalPositionAndRotation(position, rotation);
  }
}

Vector3 Transform::lossyScale() const {
  if (parent_ == nullptr) return localScale_;
  // From the root down, as the parents' scales apply, in a loop for any depth.
  std::vector<const Transform*>& chain = transform_detail::gChain;
  chain.clear();
  for (const Transform* at = this; at != nullptr; at = at->parent_)
    chain.push_back(at);
  // The root comes last in the chain. Scales multiply axis by axis and rotations are ignored: a
  // root of (2, 2, 2) and a child of (1, 3, 1) give (2, 6, 2).
  Vector3 scale = chain.back()->localScale_;
  for (auto at = chain.rbegin() + 1; at != chain.rend(); ++at)
    scale = Scale(scale, (*at)->localScale_);
  return scale;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return MultiplyPoint3x4(localToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return MultiplyPoint3x4(worldToLocalMatrix(), point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
  return MultiplyVector(localToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return MultiplyVector(worldToLocalMatrix(), vector);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  set_position(position() +
               (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    // A factor on the right turns about the transform's own axes; on the left, as in the World
    // branch, about the world's.
    set_localRotation(localRotation_ * Euler(eulerDegrees));
  } else {
    set_rotation(Euler(eulerDegrees) * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  if (relativeTo == Space::Self) {
    set_localRotation(localRotation_ * AngleAxis(degrees, axis));
  } else {
    set_rotation(AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = AngleAxis(degrees, axis);
  // Turns the offset from the point, then adds it back: from (3, 0, 0), half a turn about y around
  // (1, 0, 0) takes the offset (2, 0, 0) to (-2, 0, 0) and ends at (-1, 0, 0).
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 forward = worldPosition - position();
  if (SqrMagnitude(forward) < 1e-12f) return;
  set_rotation(LookRotation(forward, worldUp));
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_)
    top = top->parent_;
  return *top;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would keep the loops up the parent chain, such as root and IsChildOf, from ever
  // ending.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    Log::Error("Cannot make '{}' a child of '{}': it would become its own ancestor", name(),
               parent->name());
    return;
  }
  // Read before SetParentRaw, since afterwards these getters would answer from the new parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  SetParentRaw(parent);
  if (worldPositionStays) {
    Vector3 scale = worldScale;
    if (parent_) {
      const Vector3 parentScale = parent_->lossyScale();
      for (int axis = 0; axis < 3; ++axis) {
        // World scale 6 under a parent scale of 3 gives local 2. An axis where the parent's scale
        // is 0 can't be divided and takes the world scale itself.
        if (parentScale[axis] != 0) scale[axis] = worldScale[axis] / parentScale[axis];
      }
    }
    // Written directly, without LocalChanged, because SetPositionAndRotation marks the subtree
    // right after.
    localScale_ = scale;
    SetPositionAndRotation(worldPosition, worldRotation);
  } else {
    LocalChanged();
  }
  gameObject().world().OnParentChanged(gameObject());
}

// Only relinks both ends and marks the subtree: no cycle check, no pose kept, no call to the
// world. The new child goes last.
void Transform::SetParentRaw(Transform* parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkWorldDirty();
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject().world().RootIndexOf(gameObject());
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<std::size_t>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) return;  // roots keep creation order
  auto& siblings = parent_->children_;
  // Taken out first, so the index counts the other siblings and is clamped to their number: moving
  // A to 1 in A, B, C gives B, A, C, and SetAsLastSibling's 3 becomes 2.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->children_.size());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // For "Arm/Hand" the rest, "Hand", is sought under each child named Arm in turn, so a first
    // Arm without a Hand doesn't end the search.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Transform::DetachChildren() {
  // SetParent erases the child from children_, so the list is read afresh each round instead of
  // iterated over.
  while (!children_.empty())
    children_.back()->SetParent(nullptr, true);
}

void Transform::LocalChanged() {
  hasChanged = true;
  MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
  // Descendants follow even when already dirty: their pose versions must move too. A stack, for
  // any depth.
  // Leaves, most of a hierarchy, are marked at once rather than going through the stack.
  auto mark = [](Transform& at) {
    ++at.poseVersion_;
    at.hasChanged = true;
    at.worldDirty_ = true;
  };
  std::vector<Transform*>& pending = transform_detail::gPending;
  pending.clear();
  Transform* at = this;
  std::uint64_t marked = 1;
  mark(*at);
  for (;;) {
    for (Transform* child : at->children_) {
      ++marked;
      mark(*child);
      if (!child->children_.empty()) pending.push_back(child);
    }
    if (pending.empty()) break;
    at = pending.back();
    pending.pop_back();
  }
  // Counts each marked transform but writes the shared counter once: a parent with two leaf
  // children adds 3.
  anyPoseVersion_ += marked;
}

void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  if (parent_ == nullptr || !parent_->worldDirty_) {
    UpdateWorldFromParent();
    return;
  }
  // A dirty parent: the dirty ancestors first, from the top, in a loop for any depth. Above a
  // clean transform every one is clean, since making one dirty makes its descendants dirty.
  std::vector<const Transform*>& dirty = transform_detail::gDirty;
  dirty.clear();
  for (const Transform* at = this; at != nullptr && at->worldDirty_; at = at->parent_)
    dirty.push_back(at);
  // Collected child first, so reading backwards computes each parent before its child.
  for (auto at = dirty.rbegin(); at != dirty.rend(); ++at)
    (*at)->UpdateWorldFromParent();
}

void Transform::UpdateWorldFromParent() const {
  const Matrix4x4 local = TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // Reads the parent's cached fields directly, without a check, so the parent must be clean by
    // now.
    localToWorld_ = parent_->localToWorld_ * local;
    worldRotation_ = Normalized(parent_->worldRotation_ * localRotation_);
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
}

}  // namespace engine
