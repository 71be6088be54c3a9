/*
 * Turns a live hierarchy into a flat list of entries, with all the work done in the constructor. A
 * first pass gives each object and component an id, and a second writes the entries, passing this
 * writer along as the context that answers for references. Objects outside the hierarchy get their
 * ids during that second pass, so whoever reads the document back needs outerIds() along with it.
 */
#include "engine/assets/clone_writer.h"

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/object_fields.h"

namespace engine {
namespace {

// The root must come first and a parent before its children: the constructor writes no parent for
// index 0, and DocumentBuilder finds parents only among entries it has already built.
std::vector<const GameObject*> PreOrder(const GameObject& root) {
  std::vector<const GameObject*> objects;
  root.Walk(true, [&](const GameObject& object) {
    objects.push_back(&object);
    return false;
  });
  return objects;
}

}  // namespace

CloneWriter::CloneWriter(const GameObject& root) {
  const std::vector<const GameObject*> objects = PreOrder(root);
  // Ids first, so that references to objects later in the list can be written.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::string id = "o" + std::to_string(i);
    inner_[objects[i]] = id;
    // A transform is named by its object's id; the reader answers with the transform.
    inner_[&objects[i]->transform()] = id;
    // Component 0 is the transform, which shares the object's id, so numbering starts at 1: the
    // first added component of the third object is "o2.1".
    for (std::size_t c = 1; c < objects[i]->componentCount(); ++c)
      inner_[&objects[i]->componentAt(c)] = id + "." + std::to_string(c);
  }
  Json entries = Json::array();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const GameObject& object = *objects[i];
    const Transform& transform = object.transform();
    WriteScope scope(*this, i);
    Json entry = Json::object();
    entry["id"] = inner_[&object];
    entry["name"] = object.name();
    if (i > 0) entry["parent"] = inner_[&transform.parent()->gameObject()];
    entry["active"] = object.activeSelf();
    entry["tag"] = object.tag();
    entry["layer"] = object.layer();
    entry["static"] = object.isStatic();
    entry["transform"] = {
        {"position", FieldCodec<Vector3>::Write(transform.localPosition(), *this)},
        {"rotation", FieldCodec<Quaternion>::Write(transform.localRotation(), *this)},
        {"scale", FieldCodec<Vector3>::Write(transform.localScale(), *this)}};
    Json components = Json::array();
    for (std::size_t c = 1; c < object.componentCount(); ++c) {
      const Component& component = object.componentAt(c);
      Json item = Json::object();
      item["type"] = component.GetType().name();
      item["id"] = inner_[&component];
      // Written for a Behaviour only, because DocumentBuilder reports "enabled" on any other
      // component as an error.
      if (auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        item["enabled"] = behaviour->enabled();
      item["fields"] = WriteFields(component, *this);
      components.push_back(std::move(item));
    }
    entry["components"] = std::move(components);
    entries.push_back(std::move(entry));
  }
  document_ = Json::object();
  document_["objects"] = std::move(entries);
}

Json CloneWriter::ReferenceTo(const Reflected* target) {
  if (target == nullptr) return nullptr;
  if (auto found = inner_.find(target); found != inner_.end()) return {{"$ref", found->second}};
  auto* object = dynamic_cast<Object*>(const_cast<Reflected*>(target));
  if (object == nullptr) return WriteContext::ReferenceTo(target);
  // For a target met before, emplace keeps the old id and drops the new one: targets A, B, A give
  // outer:0, outer:1, outer:0. The map and the list grow together, which keeps the numbers unique.
  auto [where, added] = outerById_.emplace(target, "outer:" + std::to_string(outer_.size()));
  if (added) outer_.emplace_back(where->second, object);
  return {{"$ref", where->second}};
}

}  // namespace engine
