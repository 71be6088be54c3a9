/*
 * Keeps a look's lock flag in storage under a key made from its ID, and dresses the character in
 * its parts. Containers with the same ID share one flag.
 */
#include "game/skins/skin_container.h"

#include <memory>

#include "engine/reflect/type_builder.h"
#include "game/meta/stored_flag.h"

namespace flockguard {
namespace {

// ID 3 gives "SKIN_LOCKED_3", so changing a look's ID makes it read a different flag.
std::string LockKey(int id) {
  return "SKIN_LOCKED_" + std::to_string(id);
}

}  // namespace

FG_DEFINE_TYPE(SkinContainer) {
  type.Field("ID", &SkinContainer::ID)
      .Field("skinPack", &SkinContainer::skinPack)
      .Field("isStartLocked", &SkinContainer::isStartLocked)
      .Field("price", &SkinContainer::price)
      .Field("Name", &SkinContainer::Name);
}

bool SkinContainer::isLocked() const {
  return StoredFlag::Load(LockKey(ID), isStartLocked);
}

void SkinContainer::set_isLocked(bool value) const {
  StoredFlag::Save(LockKey(ID), value);
}

void SkinContainer::Activate() const {
  for (const SkinPartContainer& part : skinPack) {
    // Object and renderer are handled separately: a part without a material still shows its
    // object.
    if (engine::GameObject* object = part.go.get()) object->SetActive(true);
    engine::Renderer* renderer = part.renderer.get();
    if (renderer != nullptr && part.material != nullptr)
      renderer->set_sharedMaterial(std::make_shared<engine::Material>(*part.material));
  }
}

}  // namespace flockguard
