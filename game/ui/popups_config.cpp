/*
 * Finds popup templates by the name or component class of their root object. It reads the
 * templates' JSON documents instead of instantiating them: RootOf collects the root's name and
 * component type names, following nested templates, and Carries checks those types against the
 * type registry. Nothing is cached, so each lookup reads the documents again, in list order, until
 * one matches.
 */
#include "game/ui/popups_config.h"

#include <stdexcept>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/type_registry.h"

namespace flockguard {
namespace {

// A template nested deeper than this is taken as one that contains itself.
constexpr int kMaxNesting = 16;

// What the root object of a template will be: its name and the classes of its components.
struct RootFacts {
  std::string name = "GameObject";
  std::vector<std::string> componentTypes;
};

// Declared ahead because ReadEntry and ReadRoot call each other for nested templates.
void ReadRoot(const engine::Json& document, RootFacts& facts, int nesting);

void ReadEntry(const engine::Json& entry, RootFacts& facts, int nesting) {
  // An instance of another template takes that template's root as its own, then its overrides.
  if (entry.contains("template") && entry["template"].is_string() && nesting < kMaxNesting &&
      engine::AssetDatabase::HasCurrent()) {
    // The inner root is read first so that the entry's own values can override it. Levels 0 to 15
    // may load another template; at level 16 the chain ends, which stops a template that contains
    // itself.
    if (auto inner = engine::AssetDatabase::Current().Load<engine::Template>(
            entry["template"].get<std::string>())) {
      ReadRoot(inner->document(), facts, nesting + 1);
    }
  }
  // Replaces a name taken from the inner template, while the components below are added to the
  // inner ones: an instance of "Base" named "WinPopup" ends up as "WinPopup" with the components
  // of both.
  if (entry.contains("name") && entry["name"].is_string()) facts.name = entry["name"];
  if (!entry.contains("components") || !entry["components"].is_array()) return;
  for (const engine::Json& component : entry["components"]) {
    if (component.is_object() && component.contains("type") && component["type"].is_string())
      facts.componentTypes.push_back(component["type"]);
  }
}

void ReadRoot(const engine::Json& document, RootFacts& facts, int nesting) {
  if (!document.contains("objects") || !document["objects"].is_array()) return;
  for (const engine::Json& entry : document["objects"]) {
    // The first object without a "parent" counts as the root; later ones are ignored.
    if (entry.is_object() && !entry.contains("parent")) {
      ReadEntry(entry, facts, nesting);
      return;
    }
  }
}

RootFacts RootOf(const engine::Template& popup) {
  RootFacts facts;
  ReadRoot(popup.document(), facts, 0);
  return facts;
}

bool Carries(const RootFacts& facts, const engine::TypeInfo& type) {
  for (const std::string& typeName : facts.componentTypes) {
    // Type names the registry does not know are skipped, and a subclass of `type` counts as a
    // match.
    const engine::TypeInfo* found = engine::TypeRegistry::Find(typeName);
    if (found != nullptr && found->IsA(type)) return true;
  }
  return false;
}

}  // namespace

FG_DEFINE_TYPE(PopupsConfig) {
  type.Field("popups", &PopupsConfig::popups)
      .Field("PopupsBackground", &PopupsConfig::popupsBackground);
}

std::shared_ptr<engine::Template> PopupsConfig::FindByType(const engine::TypeInfo& type) const {
  for (const std::shared_ptr<engine::Template>& popup : popups) {
    if (popup && Carries(RootOf(*popup), type)) return popup;
  }
  throw std::invalid_argument("Popup With Type flockguard::" + type.name() +
                              " not exist in config");
}

std::shared_ptr<engine::Template> PopupsConfig::FindByName(std::string_view popupName,
                                                           const engine::TypeInfo& type) const {
  for (const std::shared_ptr<engine::Template>& popup : popups) {
    if (!popup) continue;
    const RootFacts facts = RootOf(*popup);
    // The first template with the name decides: if its class does not fit, the result is null, and
    // a later one of the same name is not tried.
    if (facts.name == popupName) return Carries(facts, type) ? popup : nullptr;
  }
  throw std::invalid_argument("Popup With Name " + std::string(popupName) + " not exist in config");
}

}  // namespace flockguard
