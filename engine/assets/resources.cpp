/*
 * Maps a resource path to its content path and loads it through the current AssetDatabase.
 */
#include "engine/assets/resources.h"

#include <string>

namespace engine {

std::shared_ptr<Reflected> Resources::Load(std::string_view path, const TypeInfo& expected) {
  return AssetDatabase::Current().Load("Resources/" + std::string(path) + ".json", expected);
}

}  // namespace engine
