/*
 * Boils the active scene down to one 64-bit number, so that two states can be compared by a single
 * value. Starting from each root object, it walks down the children and mixes every object's name,
 * own active flag, position, rotation and local scale into one running hash.
 */
#include "state_hash.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"

namespace flockguard::test {
namespace {

void HashObject(std::uint64_t& hash, const engine::Transform& transform) {
  const engine::GameObject& object = transform.gameObject();
  HashBytes(hash, object.name().data(), object.name().size());
  const bool active = object.activeSelf();
  HashBytes(hash, &active, sizeof active);
  const engine::Vector3 position = transform.position();
  const engine::Quaternion rotation = transform.rotation();
  const engine::Vector3 scale = transform.localScale();
  // Raw float bytes are hashed, without tolerance: the smallest difference changes the input, and
  // 0.0 differs from -0.0.
  HashBytes(hash, &position, sizeof position);
  HashBytes(hash, &rotation, sizeof rotation);
  HashBytes(hash, &scale, sizeof scale);
  for (const engine::Transform* child : transform.children())
    HashObject(hash, *child);
}

}  // namespace

// The hash is carried on from call to call, so the order of calls matters.
void HashBytes(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

std::uint64_t ActiveSceneHash() {
  std::uint64_t hash = 14695981039346656037ull;
  for (const engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    HashObject(hash, root->transform());
  return hash;
}

}  // namespace flockguard::test
