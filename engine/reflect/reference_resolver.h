#pragma once

#include <string_view>

#include "engine/reflect/reflected.h"

namespace engine {

// Supplied by whoever loads a document: turns the id of a {"$ref": "<id>"} into the object it names
// once every object of the document exists.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Null when no object has this id.
  virtual Reflected* Resolve(std::string_view id) = 0;
};

}  // namespace engine
