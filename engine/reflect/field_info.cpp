/*
 * Guards field access by checking that the object's type is the field's owner or derives from it,
 * then passes the owner part to the virtual ReadAt or WriteAt.
 */
#include "engine/reflect/field_info.h"

namespace engine {

void FieldInfo::Read(Reflected& object, const Json& value, ReadContext& context) const {
  if (!object.GetType().IsA(owner_)) {
    context.Error("field '{}' belongs to {}, not to {}", name_, owner_.name(),
                  object.GetType().name());
    return;
  }
  // ReadAt takes an untyped pointer, so the conversion to the owner class has to happen first.
  ReadAt(OwnerPart(object), value, context);
}

Json FieldInfo::Write(const Reflected& object, WriteContext& context) const {
  if (!object.GetType().IsA(owner_)) {
    context.Error("field '{}' belongs to {}, not to {}", name_, owner_.name(),
                  object.GetType().name());
    return nullptr;
  }
  return WriteAt(OwnerPart(object), context);
}

}  // namespace engine
