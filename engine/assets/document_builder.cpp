/*
 * Turns the JSON entries of a document into live objects, collecting errors along the way. The
 * caller runs Begin, then BuildNext until allBuilt, then Finish, and calls Discard if the build
 * failed. Each entry becomes a plain object or a template instance, the latter through a nested
 * builder that goes through the same steps. The id table ties the work together: entries add to it
 * as they are made, parents are looked up in it at once, and other references wait for Finish, so
 * they may point forward. Cycles and excessive depth set a stop flag that ends the build early.
 */
#include "engine/assets/document_builder.h"

#include <algorithm>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/type_registry.h"

namespace engine {
namespace {

// Templates within templates (none containing itself) more than this deep are refused.
constexpr std::size_t kMaxNesting = 16;

// A null result means the kind has no name member, so Begin accepts nothing but "objects" at the
// top of a clone.
const char* TopMemberOf(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::Scene:
      return "scene";
    case DocumentKind::Template:
      return "template";
    case DocumentKind::Clone:
      return nullptr;
  }
  return nullptr;
}

// What an entry is called in a message: its name, else its id.
std::string NameOfEntry(const Json& entry) {
  for (const char* member : {"name", "id"}) {
    if (entry.contains(member) && entry[member].is_string()) return entry[member];
  }
  return "(unnamed)";
}

}  // namespace

DocumentBuilder::DocumentBuilder(World& world, AssetDatabase& assets, const Json& document,
                                 std::string sourceName, DocumentKind kind,
                                 std::vector<std::string> enclosing)
    : world_(world),
      assets_(assets),
      document_(document),
      kind_(kind),
      context_(sourceName),
      building_(std::move(enclosing)) {
  // The name is moved only here, after the initializer list has used it for `context_`.
  // `building_` is therefore never empty, and its front is the outermost document, which
  // RefuseCycle relies on.
  building_.push_back(std::move(sourceName));
  context_.SetAssetResolver(&assets_);
}

// Call this before building starts: an entry that later uses the same id is then reported by
// Register as a duplicate, whereas this assignment would silently replace an entry's object.
void DocumentBuilder::AddKnownId(std::string id, Object* target) {
  ids_[std::move(id)] = target;
}

bool DocumentBuilder::Begin() {
  if (!document_.is_object()) {
    context_.Error("expected a document object, found {}", DescribeJson(document_));
    return false;
  }
  const char* nameMember = TopMemberOf(kind_);
  // Unknown members and a badly typed name make the build fail but do not end it here, so one run
  // can also report the errors in the entries.
  for (const auto& [key, value] : document_.items()) {
    if (key == "objects" || (nameMember && key == nameMember)) continue;
    ReadScope scope(context_, key);
    context_.Error("unknown member \"{}\"", key);
  }
  if (nameMember && document_.contains(nameMember) && !document_[nameMember].is_string()) {
    ReadScope scope(context_, nameMember);
    context_.Error("expected a name, found {}", DescribeJson(document_[nameMember]));
  }
  if (!document_.contains("objects") || !document_["objects"].is_array()) {
    ReadScope scope(context_, "objects");
    context_.Error("expected an array of objects");
    return false;
  }
  entries_ = &document_["objects"];
  if (kind_ == DocumentKind::Template) {
    // Counted in the JSON before anything is made, so a refusal here leaves no objects behind.
    // Entries that are not JSON objects are not counted; BuildNext reports those.
    const auto roots = std::count_if(entries_->begin(), entries_->end(), [](const Json& entry) {
      return entry.is_object() && !entry.contains("parent");
    });
    if (roots != 1) {
      ReadScope scope(context_, "objects");
      context_.Error("a template has exactly one object without a parent, this one has {}", roots);
      return false;
    }
  }
  return true;
}

void DocumentBuilder::BuildNext() {
  if (allBuilt()) return;
  // The index moves on before the entry is looked at, so a refused entry is not tried again and
  // the caller's loop ends.
  const std::size_t index = next_++;
  ReadScope objects(context_, "objects");
  ReadScope scope(context_, index);
  const Json& entry = (*entries_)[index];
  if (!entry.is_object()) {
    context_.Error("expected an object, found {}", DescribeJson(entry));
    return;
  }
  GameObject* made = entry.contains("template") ? BuildInstance(entry) : BuildObject(entry);
  if (made == nullptr) return;
  // An object whose parent could not be found also ends up here. Being listed as a root, it can
  // still be reached by Discard.
  if (made->transform().parent() == nullptr) {
    roots_.emplace_back(made);
    if (!root_) root_ = made;
  }
}

GameObject* DocumentBuilder::BuildObject(const Json& entry) {
  CheckMembers(entry, {"id", "name", "parent", "active", "tag", "layer", "static", "transform",
                       "components"});
  Transform* parent = ParentOf(entry);
  // Roots sit at depth 1, since DepthOf gives 0 for no parent. The limit is checked before the
  // object is created, so a refusal has nothing to undo.
  const int depth = DepthOf(parent) + 1;
  if (!WithinDepthLimit(entry, depth)) return nullptr;
  GameObject& object = world_.CreateGameObject("GameObject", parent);
  RecordDepth(object.transform(), depth, depth);
  // An id of another type was already reported by CheckMembers, so it is passed over here without
  // a second error.
  if (entry.contains("id") && entry["id"].is_string()) {
    ReadScope scope(context_, "id");
    Register(entry["id"], object);
  }
  ApplyObjectMembers(object, entry);
  if (entry.contains("components")) AddComponents(object, entry["components"]);
  return &object;
}

GameObject* DocumentBuilder::BuildInstance(const Json& entry) {
  CheckMembers(entry, {"id", "name", "parent", "active", "tag", "layer", "static", "transform",
                       "components", "template", "overrides"});
  // Declared outside the block because the nested builder keeps only a reference to the template's
  // document; this pointer holds the template until the instance is done.
  std::shared_ptr<Template> source;
  {
    ReadScope scope(context_, "template");
    if (!entry["template"].is_string()) {
      context_.Error("expected the path of a template, found {}", DescribeJson(entry["template"]));
      return nullptr;
    }
    source = std::static_pointer_cast<Template>(
        assets_.Load(entry["template"].get<std::string>(), Template::StaticType(), &context_));
    if (!source) return nullptr;
    // Must come before the nested builder is made: a template that contains itself would otherwise
    // recurse until the nesting limit, and the error would not show the circle.
    if (RefuseCycle(source->path())) return nullptr;
    // `building_` counts this document too. In a scene, the sixteenth template inside another has
    // 17 names here, so a seventeenth is refused.
    if (building_.size() > kMaxNesting) {
      context_.Error("templates nest deeper than {}", kMaxNesting);
      return nullptr;
    }
  }
  // The nested builder has its own id table and resolves its references in its own Finish.
  // References inside a template therefore cannot name objects of the document around it.
  DocumentBuilder inner(world_, assets_, source->document(), source->path(), DocumentKind::Template,
                        building_);
  if (inner.Begin()) {
    while (!inner.allBuilt())
      inner.BuildNext();
    inner.Finish();
  }
  if (inner.failed() || inner.root() == nullptr) {
    // The nested errors are copied before the builder goes away. They alone make failed() true
    // here, even on the cycle path, which adds no error of its own.
    auto errors = inner.errors();
    nestedErrors_.insert(nestedErrors_.end(), errors.begin(), errors.end());
    inner.Discard();
    if (inner.cycle_) {
      // Said where the circle closes; every template around it would only repeat it.
      cycle_ = stopped_ = true;
      return nullptr;
    }
    ReadScope scope(context_, "template");
    context_.Error("the template '{}' could not be built", source->path());
    return nullptr;
  }
  Transform* parent = ParentOf(entry);
  const int depth = DepthOf(parent) + 1;
  // The height of the template is known only once it is built, so the check comes late and has to
  // discard the instance. With a parent at depth 998, a template 3 high would reach 1001 and is
  // refused, while one 2 high reaches 1000 and passes.
  if (!WithinDepthLimit(entry, depth - 1 + inner.height())) {
    inner.Discard();
    return nullptr;
  }
  GameObject& root = *inner.root();
  if (parent) root.transform().SetParent(parent, false);
  RecordDepth(root.transform(), depth, depth - 1 + inner.height());
  if (entry.contains("id") && entry["id"].is_string()) {
    ReadScope scope(context_, "id");
    const std::string id = entry["id"];
    Register(id, root);
    // The instance's own objects are named from outside as "<instance id>/<inner id>".
    for (const auto& [innerId, target] : inner.ids_) {
      if (target) Register(id + "/" + innerId, *target);
    }
  }
  // From here on the entry's own members go on top of what the template set. Overrides come last
  // and are read with this document's context, so references in them use this document's ids.
  ApplyObjectMembers(root, entry);
  if (entry.contains("components")) AddComponents(root, entry["components"]);
  if (entry.contains("overrides")) ApplyOverrides(root, entry["overrides"]);
  return &root;
}

bool DocumentBuilder::CheckMembers(const Json& entry,
                                   std::initializer_list<std::string_view> allowed) {
  bool known = true;
  for (const auto& [key, value] : entry.items()) {
    // An unknown member is reported and building goes on. "overrides" is allowed only next to
    // "template", so on a plain object it counts as unknown.
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    ReadScope scope(context_, key);
    context_.Error("unknown member \"{}\" of an object", key);
    known = false;
  }
  if (entry.contains("id") && !entry["id"].is_string()) {
    ReadScope scope(context_, "id");
    context_.Error("expected an id text, found {}", DescribeJson(entry["id"]));
  }
  return known;
}

Transform* DocumentBuilder::ParentOf(const Json& entry) {
  if (!entry.contains("parent")) return nullptr;
  ReadScope scope(context_, "parent");
  const Json& parent = entry["parent"];
  if (!parent.is_string()) {
    context_.Error("expected the id of an earlier object, found {}", DescribeJson(parent));
    return nullptr;
  }
  // Only entries already built and ids given through AddKnownId are in the table, so a parent must
  // stand earlier in the file. The cast turns away ids that belong to components.
  auto found = ids_.find(parent.get<std::string>());
  auto* object = found != ids_.end() ? dynamic_cast<GameObject*>(found->second.get()) : nullptr;
  if (object == nullptr) {
    context_.Error("'{}' is not the id of an earlier object of this file",
                   parent.get<std::string>());
    return nullptr;
  }
  return &object->transform();
}

void DocumentBuilder::ApplyObjectMembers(GameObject& object, const Json& entry) {
  if (entry.contains("name")) {
    ReadScope scope(context_, "name");
    // Each value is read into a copy of the current one and set only when the read succeeds. A
    // missing or bad member leaves the object as it was, which for an instance means as the
    // template made it.
    std::string name = object.name();
    if (FieldCodec<std::string>::Read(entry["name"], name, context_)) object.set_name(name);
  }
  if (entry.contains("tag")) {
    ReadScope scope(context_, "tag");
    std::string tag = object.tag();
    if (FieldCodec<std::string>::Read(entry["tag"], tag, context_)) object.set_tag(tag);
  }
  if (entry.contains("layer")) {
    ReadScope scope(context_, "layer");
    int layer = object.layer();
    if (FieldCodec<int>::Read(entry["layer"], layer, context_)) {
      if (layer < 0 || layer > 31) {
        context_.Error("expected a layer from 0 to 31, found {}", layer);
      } else {
        object.set_layer(layer);
      }
    }
  }
  if (entry.contains("static")) {
    ReadScope scope(context_, "static");
    bool isStatic = object.isStatic();
    if (FieldCodec<bool>::Read(entry["static"], isStatic, context_)) object.set_isStatic(isStatic);
  }
  if (entry.contains("transform")) {
    ReadScope scope(context_, "transform");
    ApplyTransform(object.transform(), entry["transform"]);
  }
  if (entry.contains("active")) {
    ReadScope scope(context_, "active");
    bool active = object.activeSelf();
    if (FieldCodec<bool>::Read(entry["active"], active, context_)) object.SetActive(active);
  }
}

void DocumentBuilder::ApplyTransform(Transform& transform, const Json& json) {
  if (!json.is_object()) {
    context_.Error("expected an object with position, rotation and scale, found {}",
                   DescribeJson(json));
    return;
  }
  for (const auto& [key, value] : json.items()) {
    ReadScope scope(context_, key);
    Vector3 v{};
    if (key != "position" && key != "rotation" && key != "scale") {
      // Four numbers are taken as a quaternion; any other rotation goes to the Vector3 codec
      // below, so [0, 90, 0] is read as Euler angles.
      context_.Error("unknown member \"{}\" of a transform", key);
    } else if (key == "rotation" && value.is_array() && value.size() == 4) {
      // Clones write the exact quaternion; designers write Euler angles.
      Quaternion q = kIdentityRotation;
      if (FieldCodec<Quaternion>::Read(value, q, context_)) transform.set_localRotation(q);
    } else if (FieldCodec<Vector3>::Read(value, v, context_)) {
      if (key == "position") transform.set_localPosition(v);
      if (key == "rotation") transform.set_localEulerAngles(v);
      if (key == "scale") transform.set_localScale(v);
    }
  }
}

void DocumentBuilder::AddComponents(GameObject& object, const Json& components) {
  ReadScope scope(context_, "components");
  if (!components.is_array()) {
    context_.Error("expected an array of components, found {}", DescribeJson(components));
    return;
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    ReadScope item(context_, i);
    const Json& entry = components[i];
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      context_.Error("expected a component object with a \"type\" name");
      continue;
    }
    for (const auto& [key, value] : entry.items()) {
      if (key != "type" && key != "id" && key != "enabled" && key != "fields") {
        ReadScope member(context_, key);
        context_.Error("unknown member \"{}\" of a component", key);
      }
    }
    const std::string typeName = entry["type"];
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // Transform is excluded because each object already has one, which is changed through the
    // "transform" member instead.
    if (type == nullptr || !type->IsA(Component::StaticType()) || !type->CanCreate() ||
        type->IsA(Transform::StaticType())) {
      ReadScope member(context_, "type");
      context_.Error("'{}' is not a component type that can be added", typeName);
      continue;
    }
    Component* component = object.AddComponent(*type);
    if (component == nullptr) continue;
    if (entry.contains("id")) {
      ReadScope member(context_, "id");
      if (entry["id"].is_string()) {
        // Component ids share one table with object ids, so a component may not reuse the id of an
        // object in the same document.
        Register(entry["id"], *component);
      } else {
        context_.Error("expected an id text, found {}", DescribeJson(entry["id"]));
      }
    }
    if (entry.contains("enabled")) {
      ReadScope member(context_, "enabled");
      bool enabled = true;
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      if (behaviour == nullptr) {
        context_.Error("'{}' has no enabled switch", typeName);
      } else if (FieldCodec<bool>::Read(entry["enabled"], enabled, context_)) {
        behaviour->set_enabled(enabled);
      }
    }
    if (entry.contains("fields")) {
      ReadScope member(context_, "fields");
      if (!ReadFields(*component, entry["fields"], context_))
        context_.Error("expected an object of fields, found {}", DescribeJson(entry["fields"]));
    }
  }
}

void DocumentBuilder::ApplyOverrides(GameObject& root, const Json& overrides) {
  ReadScope scope(context_, "overrides");
  if (!overrides.is_object()) {
    context_.Error("expected an object of component overrides, found {}", DescribeJson(overrides));
    return;
  }
  // "Type" changes the root's component; "Child/Grandchild:Type" one of a descendant's.
  for (const auto& [key, fields] : overrides.items()) {
    ReadScope member(context_, key);
    // The last colon divides the key, so an object name may hold one itself: "Gun:Left:Weapon"
    // means the Weapon of "Gun:Left". A key without a colon is a type on the root.
    const std::size_t colon = key.rfind(':');
    const std::string typeName = colon == std::string::npos ? key : key.substr(colon + 1);
    GameObject* target = &root;
    if (colon != std::string::npos) {
      Transform* found = root.transform().Find(key.substr(0, colon));
      target = found ? &found->gameObject() : nullptr;
      if (target == nullptr) {
        context_.Error("the template has no object '{}'", key.substr(0, colon));
        continue;
      }
    }
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // An unknown type name and a type the object lacks both end in the same error below. Either
    // way only this key is skipped, and the rest are still applied.
    Component* component = type ? target->GetComponent(*type) : nullptr;
    if (component == nullptr) {
      context_.Error("'{}' has no {} component to override", target->name(), typeName);
      continue;
    }
    if (!ReadFields(*component, fields, context_))
      context_.Error("expected an object of fields, found {}", DescribeJson(fields));
  }
}

void DocumentBuilder::Register(const std::string& id, Object& target) {
  // The first holder of an id keeps it; a duplicate does not replace it but adds an error, which
  // makes the build fail.
  auto [where, added] = ids_.emplace(id, &target);
  if (!added) context_.Error("the id '{}' is used twice in this file", id);
}

bool DocumentBuilder::RefuseCycle(const std::string& path) {
  // Names are compared as text, so the source name passed to the constructor must be spelled like
  // the template's path() for a cycle to be seen. With "S", "A", "B" being built and "A" asked for
  // again, the message shows "A -> B -> A (in S)"; the tail is left out when the circle starts at
  // the outermost document.
  const auto first = std::find(building_.begin(), building_.end(), path);
  if (first == building_.end()) return false;
  std::string circle;
  for (auto at = first; at != building_.end(); ++at)
    circle += *at + " -> ";
  circle += path;
  if (first == building_.begin()) {
    context_.Error("a template may not contain itself: {}", circle);
  } else {
    context_.Error("a template may not contain itself: {} (in {})", circle, building_.front());
  }
  cycle_ = stopped_ = true;
  return true;
}

int DocumentBuilder::DepthOf(const Transform* transform) {
  if (transform == nullptr) return 0;
  // Objects of a template instance are known by the instance's root, those outside the file not
  // at all: they are counted on the way up, once.
  int passed = 0;
  const Transform* at = transform;
  // Climbs to the nearest ancestor with a recorded depth. Two steps below an instance root
  // recorded at 3, `passed` ends at 2 and the result is 5. If no ancestor is recorded, the climb
  // ends above the topmost one and `passed` alone is the depth.
  for (; at != nullptr && !depths_.contains(at); at = at->parent())
    ++passed;
  const int depth = (at != nullptr ? depths_[at] : 0) + passed;
  // Keeping the result makes later lookups below this transform short, but it holds only while the
  // objects above it stay where they are.
  depths_.emplace(transform, depth);
  return depth;
}

bool DocumentBuilder::WithinDepthLimit(const Json& entry, int deepest) {
  if (deepest <= kMaxHierarchyDepth) return true;
  context_.Error(
      "'{}' would make the hierarchy {} objects deep; it may be at most {} deep, so the file "
      "is not built",
      NameOfEntry(entry), deepest, kMaxHierarchyDepth);
  // What follows would hang below what was refused: one error says it all.
  stopped_ = true;
  return false;
}

// `depth` is where this transform sits, `deepest` the lowest object it brings along. They differ
// for an instance: a template 4 high placed at depth 3 reaches 6.
void DocumentBuilder::RecordDepth(const Transform& transform, int depth, int deepest) {
  depths_[&transform] = depth;
  height_ = std::max(height_, deepest);
}

void DocumentBuilder::Finish() {
  // After an early stop, entries that were never built have no ids, and each reference to one
  // would add a misleading error.
  if (stopped_) return;
  context_.ResolveReferences(*this);
}

Reflected* DocumentBuilder::ResolveAs(std::string_view id, const TypeInfo* expected) {
  auto found = ids_.find(std::string(id));
  Object* target = found != ids_.end() ? found->second.get() : nullptr;
  // Without an expected type, or when the type already fits, the target itself is the answer. Only
  // a misfit leads to the search among an object's components, so a reference to a GameObject is
  // not turned into one of its parts.
  if (target == nullptr || expected == nullptr || target->GetType().IsA(*expected)) return target;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    if (Component* part = object->GetComponent(*expected)) return part;
  }
  return target;  // the reader reports the mismatch
}

std::vector<std::string> DocumentBuilder::errors() const {
  // Nested errors come first, so the cause inside a template stands before this document's message
  // that the template could not be built.
  std::vector<std::string> all = nestedErrors_;
  all.insert(all.end(), context_.errors().begin(), context_.errors().end());
  return all;
}

void DocumentBuilder::Discard() {
  // Only roots are listed, as the other objects made hang below them. The list is emptied
  // afterwards, so a second call does nothing, and root() is null from then on.
  for (const Ref<GameObject>& root : roots_) {
    if (root) world_.DestroyImmediate(root.get());
  }
  roots_.clear();
  root_.reset();
}

}  // namespace engine
