/*
 * Gives the face renderer the smiling material on request, and does nothing without a renderer.
 * Visual keeps no record of the material it replaces.
 */
#include "game/units/visual.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace flockguard {

FG_DEFINE_TYPE(Visual) {
  type.Field("_faceRenderer", &Visual::faceRenderer)
      .Field("_smileyFaceMaterial", &Visual::smileyFaceMaterial)
      .Method("SetSmile", &Visual::SetSmile);
}

void Visual::SetSmile() {
  if (engine::Renderer* face = faceRenderer.get()) face->set_sharedMaterial(smileyFaceMaterial);
}

}  // namespace flockguard
