#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/json.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/reference_resolver.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Transform;
class World;

// How many objects deep a hierarchy built from content may be, its root included. Far more than
// any level needs, and far less than what would strain a phone's stack in code that follows the
// parent chain.
inline constexpr int kMaxHierarchyDepth = 1000;

// What a document of objects is.
enum class DocumentKind {
  Scene,     // {"scene": name, "objects": [...]}
  Template,  // {"template": name, "objects": [...]} with exactly one root
  Clone,     // {"objects": [...]}, written by the object writer
};

// Builds the objects of a scene, template or clone document, one entry at a time, in the world's
// creation scene. The caller makes sure no callbacks run meanwhile (an unattached scene or a
// batch). Problems are collected, not thrown; a failed build is discarded whole.
class DocumentBuilder final : public ReferenceResolver {
 public:
  // `document` must outlive the builder. `enclosing` names the documents being built around this
  // one, outermost first: a template among them may not be instantiated again inside.
  DocumentBuilder(World& world, AssetDatabase& assets, const Json& document, std::string sourceName,
                  DocumentKind kind, std::vector<std::string> enclosing = {});

  // An object outside the document that its references may name (clones refer out this way).
  void AddKnownId(std::string id, Object* target);

  // Checks the top level; false when there is nothing that can be built.
  bool Begin();
  std::size_t entryCount() const { return entries_ ? entries_->size() : 0; }
  std::size_t builtCount() const { return next_; }
  // Also true once the build has stopped at a hierarchy too deep or at a template that contains
  // itself.
  bool allBuilt() const { return stopped_ || next_ >= entryCount(); }
  void BuildNext();
  // Resolves every reference; once, after the last entry.
  void Finish();
  // How many objects deep the deepest object made sits, counting from its root (1 for roots).
  int height() const { return height_; }

  bool failed() const { return context_.HasErrors() || !nestedErrors_.empty(); }
  std::vector<std::string> errors() const;
  // The first object of the document without a parent.
  GameObject* root() const { return root_.get(); }
  // Destroys everything made, without callbacks: none has run on it yet.
  void Discard();

  Reflected* Resolve(std::string_view id) override { return ResolveAs(id, nullptr); }
  // An object's id also names its components: {"$ref": "camera"} for a Camera field is the
  // Camera of the object "camera".
  Reflected* ResolveAs(std::string_view id, const TypeInfo* expected) override;

 private:
  GameObject* BuildObject(const Json& entry);
  GameObject* BuildInstance(const Json& entry);
  bool CheckMembers(const Json& entry, std::initializer_list<std::string_view> allowed);
  Transform* ParentOf(const Json& entry);
  void ApplyObjectMembers(GameObject& object, const Json& entry);
  void ApplyTransform(Transform& transform, const Json& json);
  void AddComponents(GameObject& object, const Json& components);
  void ApplyOverrides(GameObject& root, const Json& overrides);
  void Register(const std::string& id, Object& target);
  // True, with the error, and the build stopped, when the template at `path` is one of those
  // being built.
  bool RefuseCycle(const std::string& path);
  // How many objects deep `transform` sits (0 for none), from the objects made so far.
  int DepthOf(const Transform* transform);
  // False, with the error, and the build stopped, when `entry` would make the hierarchy
  // `deepest` objects deep, beyond kMaxHierarchyDepth.
  bool WithinDepthLimit(const Json& entry, int deepest);
  void RecordDepth(const Transform& transform, int depth, int deepest);

  World& world_;
  AssetDatabase& assets_;
  const Json& document_;
  DocumentKind kind_;
  ReadContext context_;
  std::vector<std::string> building_;  // `enclosing`, then this document's source name
  const Json* entries_ = nullptr;
  std::size_t next_ = 0;
  std::unordered_map<std::string, Ref<Object>> ids_;
  std::vector<std::string> nestedErrors_;
  std::vector<Ref<GameObject>> roots_;
  Ref<GameObject> root_;
  std::unordered_map<const Transform*, int> depths_;
  int height_ = 0;
  bool stopped_ = false;
  // A template of this build contains itself: said once, where the circle closes.
  bool cycle_ = false;
};

}  // namespace engine
