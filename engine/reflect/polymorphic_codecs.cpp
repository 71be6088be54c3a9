/*
 * Reads and writes objects whose concrete type is named in the JSON by "$type". ReadPolymorphic
 * clears, patches or creates, and its result tells the owning codec what to do with its pointer. A
 * new object is handed over through `created`, which is set only for Created.
 */
#include "engine/reflect/polymorphic_codecs.h"

#include "engine/reflect/type_registry.h"

namespace engine::detail {
namespace {

const TypeInfo* FindCreatableType(const Json& typeName, const TypeInfo* base,
                                  ReadContext& context) {
  // Places the errors below at the "$type" member instead of the object around it.
  ReadScope scope(context, "$type");
  const std::string expected = base != nullptr ? base->name() : "reflected type";
  if (!typeName.is_string()) {
    context.Error("expected the name of a {}, found {}", expected, DescribeJson(typeName));
    return nullptr;
  }
  const auto& name = typeName.get_ref<const std::string&>();
  const TypeInfo* type = TypeRegistry::Find(name);
  if (type == nullptr) {
    context.Error("unknown type '{}'", name);
  } else if (type->IsRecord() || (base != nullptr && !type->IsA(*base))) {
    // Tested before CanCreate, so an abstract type outside `base` is reported as the wrong type.
    context.Error("'{}' is not a {}", name, expected);
  } else if (!type->CanCreate()) {
    context.Error("'{}' is abstract and cannot be created", name);
  } else {
    return type;
  }
  return nullptr;
}

}  // namespace

PolymorphicRead ReadPolymorphic(const Json& json, const TypeInfo* base, Reflected* patchable,
                                std::unique_ptr<Reflected>& created, ReadContext& context) {
  if (json.is_null()) return PolymorphicRead::Cleared;
  const std::string expected = base != nullptr ? base->name() : "reflected type";
  if (!json.is_object()) {
    context.Error("expected null or an object {{\"$type\": ...}} for a {}, found {}", expected,
                  DescribeJson(json));
    return PolymorphicRead::Failed;
  }
  const auto typeMember = json.find("$type");
  if (typeMember == json.end()) {
    if (patchable == nullptr) {
      context.Error("expected a \"$type\" member naming a {}", expected);
      return PolymorphicRead::Failed;
    }
    // With a current CoinReward, {"coins": 9} changes coins and leaves its other fields alone.
    // Field errors land in the context; the result is still Patched.
    ReadFields(*patchable, json, context);
    return PolymorphicRead::Patched;
  }
  const TypeInfo* type = FindCreatableType(*typeMember, base, context);
  if (type == nullptr) return PolymorphicRead::Failed;
  // A "$type" builds a new object even when it names the current object's type, so omitted fields
  // take the new object's initial values.
  created = type->Create();
  ReadFields(*created, json, context);
  return PolymorphicRead::Created;
}

Json WritePolymorphic(const Reflected* object, WriteContext& context) {
  if (object == nullptr) return nullptr;
  Json out = Json::object();
  out["$type"] = object->GetType().name();
  // Adds to `out` directly, since WriteFields would start a fresh object without "$type".
  WriteMembers(object->GetType(), object, nullptr, out, context);
  return out;
}

}  // namespace engine::detail
