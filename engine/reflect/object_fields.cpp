/*
 * Moves field values between JSON and an object or a plain record, driven by the type's field
 * table. ReadMembers walks the JSON members, not the fields, so fields that are not named keep
 * their values; WriteMembers walks every field. Both take either an object or a record pointer,
 * the other being null. The type's checks run last, on the values just read.
 */
#include "engine/reflect/object_fields.h"

#include <string>
#include <vector>

#include "engine/reflect/field_info.h"

namespace engine {
namespace detail {

bool ReadMembers(const TypeInfo& type, Reflected* object, void* record, const Json& json,
                 ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected an object with the fields of {}, found {}", type.name(),
                  DescribeJson(json));
    return false;
  }
  // Only errors added by this call count: with 2 errors on entry, the checks below still run
  // unless a member makes it 3.
  const std::size_t errorsBefore = context.errors().size();
  for (const auto& [name, value] : json.items()) {
    ReadScope scope(context, name);
    // Records have no "$type", so there it goes through the field lookup like other names.
    if (name == "$type" && !type.IsRecord()) continue;
    const FieldInfo* field = type.FindField(name);
    if (field == nullptr) {
      if (!context.ignoresUnknownMembers())
        context.Error("{} has no field '{}'", type.name(), name);
    } else if (object != nullptr) {
      field->Read(*object, value, context);
    } else {
      field->ReadAt(record, value, context);
    }
  }
  // A field that could not be read already says what is wrong; its rules would only add noise.
  if (context.errors().size() != errorsBefore) return true;
  // For C deriving from B deriving from A, inserting at the front yields A, B, C.
  std::vector<const TypeInfo*> bases;  // the bases' rules first, like their fields
  for (const TypeInfo* own = &type; own != nullptr; own = own->base())
    bases.insert(bases.begin(), own);
  for (const TypeInfo* own : bases) {
    for (const TypeInfo::Check& check : own->checks()) {
      if (std::string problem = check(object, record); !problem.empty()) context.Error(problem);
    }
  }
  // True even after field errors; callers that care must compare the error count.
  return true;
}

void WriteMembers(const TypeInfo& type, const Reflected* object, const void* record, Json& out,
                  WriteContext& context) {
  for (const FieldInfo* field : type.AllFields()) {
    WriteScope scope(context, field->name());
    out[field->name()] =
        object != nullptr ? field->Write(*object, context) : field->WriteAt(record, context);
  }
}

}  // namespace detail

bool ReadFields(Reflected& object, const Json& json, ReadContext& context) {
  return detail::ReadMembers(object.GetType(), &object, nullptr, json, context);
}

Json WriteFields(const Reflected& object, WriteContext& context) {
  Json out = Json::object();
  detail::WriteMembers(object.GetType(), &object, nullptr, out, context);
  return out;
}

}  // namespace engine
