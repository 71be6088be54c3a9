#pragma once

#include <string_view>

#include "engine/reflect/reflected.h"

namespace engine {

class TypeInfo;

// Supplied by whoever loads a document: turns the id of a {"$ref": "<id>"} into the object it names
// once every object of the document exists.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // Null when no object has this id.
  virtual Reflected* Resolve(std::string_view id) = 0;
  // The same when the reference must be an `expected` (null: anything); a resolver may use it to
  // answer an object's id with that object's part of the expected type.
  virtual Reflected* ResolveAs(std::string_view id, const TypeInfo* /*expected*/) {
    return Resolve(id);
  }
};

}  // namespace engine
