#pragma once

#include <string>

#include "engine/reflect/asset.h"
#include "engine/reflect/json.h"

namespace engine {

// A template (prefab): a document of objects, the first without a parent being its root, that
// Instantiate builds anew each time.
class Template final : public Asset {
  FG_REFLECTED(Template, Asset)

 public:
  Template() = default;
  Template(std::string name, Json document)
      : name_(std::move(name)), document_(std::move(document)) {}

  const std::string& name() const { return name_; }
  // {"template": name, "objects": [...]}
  const Json& document() const { return document_; }

 private:
  std::string name_;
  Json document_;
};

}  // namespace engine
