#pragma once

#include "engine/math/math.h"

namespace engine {

class GameObject;
class Template;
class Transform;

// Copies of templates and of live objects. The copy is built whole before any of its callbacks
// run: when it is active, its components get Awake and OnEnable with every field set. References
// inside the original point inside each copy; references out of it are kept. The root is named
// after the original with "(Clone)". Null, with the problems logged, if the copy cannot be built;
// nothing of it is left behind then.
//
// Under a parent the copy's root keeps its local pose relative to that parent; without one a
// live object's copy keeps the original's world pose. A given pose is a world pose.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace engine
