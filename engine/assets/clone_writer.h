#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/write_context.h"

namespace engine {

class GameObject;
class Object;

// Writes a live object and its descendants as a clone document. References inside the hierarchy
// become ids of the document, so the copy's point into the copy; references out of it are kept
// as "outer" ids naming the same objects.
class CloneWriter final : public WriteContext {
 public:
  explicit CloneWriter(const GameObject& root);

  const Json& document() const { return document_; }
  // Ids the document uses for objects outside the hierarchy.
  const std::vector<std::pair<std::string, Object*>>& outerIds() const { return outer_; }

  Json ReferenceTo(const Reflected* target) override;

 private:
  std::unordered_map<const Reflected*, std::string> inner_;
  std::unordered_map<const Reflected*, std::string> outerById_;
  std::vector<std::pair<std::string, Object*>> outer_;
  Json document_;
};

}  // namespace engine
