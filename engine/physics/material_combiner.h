#pragma once

namespace engine {

// Makes Bullet combine the friction and bounciness of each new contact the way the two
// colliders' physics materials ask. Objects opt in with CF_CUSTOM_MATERIAL_CALLBACK.
void InstallMaterialCombiner();

}  // namespace engine
