/*
 * Loads configuration assets on first request and keeps them in one process-wide cache, keyed by
 * the class asked for. `GetConfig` fills it, `GetAllConfigs` goes through `GetConfig` for every
 * derived class, and `ClearCache` raises the generation that `Instance` compares with its own.
 */
#include "game/framework/object_config.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/log/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/type_registry.h"

namespace flockguard {
namespace {

struct ConfigCache {
  std::unordered_map<const engine::TypeInfo*, std::shared_ptr<engine::Reflected>> byClass;
  unsigned generation = 1;
};

ConfigCache& Cache() {
  static ConfigCache cache;
  return cache;
}

}  // namespace

using ObjectConfigBase = ObjectConfig<>;
FG_DEFINE_TYPE(ObjectConfigBase) {}

unsigned detail::ConfigCacheGeneration() {
  return Cache().generation;
}

std::string ObjectConfig<>::MissingMessage(const engine::TypeInfo& type) {
  return "Имя конфига flockguard::" + type.name() + " занято не конфигом!";
}

ObjectConfig<>& ObjectConfig<>::GetConfig(const engine::TypeInfo& type) {
  ConfigCache& cache = Cache();
  if (auto found = cache.byClass.find(&type); found != cache.byClass.end())
    return static_cast<ObjectConfig&>(*found->second);
  std::shared_ptr<engine::Reflected> asset =
      engine::Resources::Load("Configs/" + type.name(), ObjectConfig::StaticType());
  if (!asset) throw ConfigError(MissingMessage(type));
  cache.byClass.emplace(&type, asset);
  return static_cast<ObjectConfig&>(*asset);
}

std::vector<ObjectConfig<>*> ObjectConfig<>::GetAllConfigs() {
  std::vector<ObjectConfig*> all;
  // One class without an asset makes `GetConfig` throw, which ends the whole listing.
  for (const engine::TypeInfo* type : engine::TypeRegistry::DerivedFrom(ObjectConfig::StaticType()))
    all.push_back(&GetConfig(*type));
  return all;
}

void ObjectConfig<>::ClearCache() {
  Cache().byClass.clear();
  // Clearing drops the cache's references, so a pointer kept by `Instance` may no longer be good;
  // the new generation makes it ask again.
  ++Cache().generation;
}

}  // namespace flockguard
