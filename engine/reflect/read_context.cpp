/*
 * Collects errors and postponed references while a document is read. Reference requests are
 * checked for form at once, but ids are looked up only in ResolveReferences, when the objects they
 * name exist. Each request carries its own path, because the reader has moved on by then.
 */
#include "engine/reflect/read_context.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/reflect/reference_resolver.h"
#include "engine/reflect/type_info.h"

namespace engine {

ReadContext::ReadContext(std::string sourceName) : sourceName_(std::move(sourceName)) {}

void ReadContext::Error(std::string_view message) {
  ErrorAt(path_.ToString(), message);
}

void ReadContext::ErrorAt(const std::string& path, std::string_view message) {
  errors_.push_back(fmt::format("{}: {}: {}", sourceName_, path, message));
}

void ReadContext::LogErrors() const {
  for (const std::string& error : errors_)
    Log::Write(LogLevel::Error, error);
}

bool ReadContext::RequestReference(const Json& value, const TypeInfo& expected,
                                   AssignReference assign) {
  return Request(value, &expected, std::move(assign));
}

bool ReadContext::RequestReference(const Json& value, AssignReference assign) {
  return Request(value, nullptr, std::move(assign));
}

bool ReadContext::Request(const Json& value, const TypeInfo* expected, AssignReference assign) {
  if (value.is_null()) {
    assign(nullptr);
    return true;
  }
  // The order matters: "$ref" may be indexed only once it is known to exist, and read as a string
  // only once it is one. The size test rejects extra members.
  const bool wellFormed = value.is_object() && value.size() == 1 && value.contains("$ref") &&
                          value["$ref"].is_string() &&
                          !value["$ref"].get_ref<const std::string&>().empty();
  if (!wellFormed) {
    Error("expected a reference {{\"$ref\": \"<id>\"}} or null, found {}", DescribeJson(value));
    return false;
  }
  // `expected` is kept as a pointer and `assign` is called later, so the type and whatever
  // `assign` writes to must live until the references are resolved.
  requests_.push_back(
      {value["$ref"].get<std::string>(), expected, std::move(assign), path_.ToString()});
  return true;
}

void ReadContext::ResolveReferences(ReferenceResolver& resolver) {
  // Working on a local list keeps the loop valid if an `assign` requests another reference; that
  // one stays pending for the next call.
  std::vector<ReferenceRequest> requests = std::move(requests_);
  requests_.clear();
  for (ReferenceRequest& request : requests) {
    Reflected* target = resolver.ResolveAs(request.id, request.expected);
    if (target == nullptr) {
      ErrorAt(request.path, fmt::format("unknown id '{}'", request.id));
    } else if (request.expected != nullptr && !target->GetType().IsA(*request.expected)) {
      // The resolver was told the expected type, but its answer is still checked. On either error
      // `assign` is not called.
      ErrorAt(request.path,
              fmt::format("expected a reference to {}, '{}' is a {}", request.expected->name(),
                          request.id, target->GetType().name()));
    } else {
      request.assign(target);
    }
  }
}

}  // namespace engine
