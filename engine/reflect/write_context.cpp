/*
 * Supplies the default way to write references and collects problems as text. A reference that
 * cannot be written adds an error and becomes null, so writing goes on and one pass can report
 * several problems.
 */
#include "engine/reflect/write_context.h"

#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

namespace engine {

Json WriteContext::ReferenceTo(const Reflected* target) {
  if (target != nullptr) {
    Error("cannot write a reference to a {}: this writer knows no object ids",
          target->GetType().name());
  }
  return nullptr;
}

Json WriteContext::AssetReferenceTo(const Asset* asset) {
  if (asset == nullptr) return nullptr;
  if (asset->path().empty()) {
    Error("cannot write a reference to a {} asset that was not loaded from a path",
          asset->GetType().name());
    return nullptr;
  }
  return Json{{"$asset", asset->path()}};
}

void WriteContext::Error(std::string_view message) {
  // The path is turned into text now, because it changes as scopes are entered and left.
  errors_.push_back(fmt::format("{}: {}", path_.ToString(), message));
}

}  // namespace engine
