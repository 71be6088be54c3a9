#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace flockguard {

// One part of the character in one skin: the object to show and the material its renderer wears.
struct SkinPartContainer {
  FG_RECORD(SkinPartContainer)

  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::Renderer> renderer;
  std::shared_ptr<engine::Material> material;
};

}  // namespace flockguard
