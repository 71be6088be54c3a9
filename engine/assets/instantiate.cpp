/*
 * Turns a template's document, or a document written from a live object, into a new hierarchy in
 * the current world. The public overloads only decide whether a pose is given. FromTemplate and
 * FromObject supply the document, its kind and the root's name, and both end in Build. Build
 * drives a DocumentBuilder through Begin, BuildNext and Finish, then returns the named and placed
 * root, or discards the work and returns null.
 */
#include "engine/assets/instantiate.h"

#include <optional>

#include "engine/assets/asset_database.h"
#include "engine/assets/clone_writer.h"
#include "engine/assets/document_builder.h"
#include "engine/assets/template.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {
namespace {

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

GameObject* Build(const Json& document, const std::string& source, DocumentKind kind,
                  const std::vector<std::pair<std::string, Object*>>& outerIds,
                  const std::string& rootName, Transform* parent, std::optional<Pose> pose) {
  World& world = World::Current();
  // The batch stays open until Build returns, so naming, parenting and placing the root all happen
  // inside it.
  World::Batch batch(world);
  DocumentBuilder builder(world, AssetDatabase::Current(), document, source, kind);
  for (const auto& [id, object] : outerIds)
    builder.AddKnownId(id, object);
  if (builder.Begin()) {
    while (!builder.allBuilt())
      builder.BuildNext();
    builder.Finish();
  }
  // A failed Begin skips building and Finish but still arrives here, so every builder failure is
  // logged and discarded in one place.
  if (builder.failed() || builder.root() == nullptr) {
    Log::Error("Could not instantiate {}:", source);
    for (const std::string& error : builder.errors())
      Log::Error("  {}", error);
    builder.Discard();
    return nullptr;
  }
  // The depth is the copy's height plus the parent and all its ancestors: height 3 under a parent
  // with one ancestor gives 5. It is checked before SetParent, so a refused copy was never
  // attached.
  if (parent) {
    int deepest = builder.height();
    for (const Transform* at = parent; at != nullptr; at = at->parent())
      ++deepest;
    if (deepest > kMaxHierarchyDepth) {
      Log::Error(
          "Could not instantiate {} under '{}': the hierarchy would be {} objects deep, "
          "and it may be at most {} deep",
          source, parent->name(), deepest, kMaxHierarchyDepth);
      builder.Discard();
      return nullptr;
    }
  }
  GameObject& root = *builder.root();
  root.set_name(rootName + "(Clone)");
  if (parent) root.transform().SetParent(parent, false);
  // Set after parenting because the pose is a world pose; set earlier, it would be taken as local
  // and shifted by the parent.
  if (pose) root.transform().SetPositionAndRotation(pose->position, pose->rotation);
  return &root;
}

GameObject* FromTemplate(const Template& source, Transform* parent, std::optional<Pose> pose) {
  const Json& objects = source.document()["objects"];
  // The template's own name stands unless an entry without a parent has a string name.
  std::string rootName = source.name();
  for (const Json& entry : objects) {
    if (entry.is_object() && !entry.contains("parent") && entry.contains("name") &&
        entry["name"].is_string())
      rootName = entry["name"].get<std::string>();
  }
  return Build(source.document(), source.path(), DocumentKind::Template, {}, rootName, parent,
               pose);
}

GameObject* FromObject(const GameObject& original, Transform* parent, std::optional<Pose> pose) {
  CloneWriter writer(original);
  for (const std::string& error : writer.errors())
    Log::Warning("Cloning '{}': {}", original.name(), error);
  // With a parent and no given pose this stays empty, so the root keeps its local pose.
  if (!pose && !parent)
    pose = Pose{original.transform().position(), original.transform().rotation()};
  return Build(writer.document(), "a clone of '" + original.name() + "'", DocumentKind::Clone,
               writer.outerIds(), original.name(), parent, pose);
}

}  // namespace

GameObject* Instantiate(const Template& source, Transform* parent) {
  return FromTemplate(source, parent, std::nullopt);
}

GameObject* Instantiate(const Template& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return FromTemplate(source, parent, Pose{position, rotation});
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return FromObject(original, parent, std::nullopt);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  return FromObject(original, parent, Pose{position, rotation});
}

}  // namespace engine
