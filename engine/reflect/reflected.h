#pragma once

namespace engine {

class TypeInfo;

// Base of every class that declares a field table and can be created by type name.
class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual const TypeInfo& GetType() const = 0;
};

}  // namespace engine
