/*
 * Turns a JSON document into an InputSettings value and refuses it unless all of it is valid. The
 * three type definitions tie member names to struct fields, ReadRecord fills the struct from the
 * JSON, and Check then tests what field types can't express, such as unknown keys or repeated
 * names. Both stages report into one ReadContext, where nested ReadScope objects supply the path
 * of each error, and a rise in its error count decides the result.
 */
#include "engine/input/input_settings.h"

#include <set>

#include "engine/assets/asset_database.h"
#include "engine/input/key_names.h"
#include "engine/log/log.h"
#include "engine/reflect/codecs.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/type_builder.h"

namespace engine {

FG_DEFINE_TYPE(VirtualButton) {
  type.Field("name", &VirtualButton::name)
      .Field("keys", &VirtualButton::keys)
      .Field("mouseButtons", &VirtualButton::mouseButtons);
}

FG_DEFINE_TYPE(VirtualAxis) {
  type.Field("name", &VirtualAxis::name)
      .Field("negative", &VirtualAxis::negative)
      .Field("positive", &VirtualAxis::positive)
      .Field("mouse", &VirtualAxis::mouse)
      .Field("sensitivity", &VirtualAxis::sensitivity);
}

FG_DEFINE_TYPE(InputSettings) {
  type.Field("buttons", &InputSettings::buttons).Field("axes", &InputSettings::axes);
}

namespace {

void CheckKeys(const std::vector<std::string>& keys, std::string_view member,
               ReadContext& context) {
  ReadScope scope(context, member);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (IsKeyName(keys[i])) continue;
    // The index scope opens only for a bad name, so the error for a bad second key carries index
    // 1.
    ReadScope at(context, i);
    context.Error("'{}' is not a key name; expected {}", keys[i], KeyNameList());
  }
}

void CheckName(const std::string& name, std::set<std::string>& seen, ReadContext& context) {
  ReadScope scope(context, "name");
  // An empty name is reported but not inserted, so two nameless entries give two "required" errors
  // and no duplicate error.
  if (name.empty()) {
    context.Error("a name is required");
  } else if (!seen.insert(name).second) {
    context.Error("'{}' is named twice", name);
  }
}

void Check(const InputSettings& settings, ReadContext& context) {
  std::set<std::string> names;
  {
    // The enclosing braces end this scope before "axes" opens; otherwise axis errors would get a
    // path beneath "buttons".
    ReadScope buttons(context, "buttons");
    for (std::size_t i = 0; i < settings.buttons.size(); ++i) {
      ReadScope at(context, i);
      const VirtualButton& button = settings.buttons[i];
      CheckName(button.name, names, context);
      CheckKeys(button.keys, "keys", context);
      // Opened after CheckKeys and closed with the iteration, so key errors are not placed under
      // "mouseButtons".
      ReadScope mouse(context, "mouseButtons");
      for (std::size_t b = 0; b < button.mouseButtons.size(); ++b) {
        if (button.mouseButtons[b] >= 0 && button.mouseButtons[b] <= 2) continue;
        ReadScope entry(context, b);
        context.Error("mouse button {} does not exist; expected 0, 1 or 2", button.mouseButtons[b]);
      }
    }
  }
  // Buttons and axes are checked for duplicates separately: a button may share its name with an
  // axis, but not with another button.
  names.clear();
  ReadScope axes(context, "axes");
  for (std::size_t i = 0; i < settings.axes.size(); ++i) {
    ReadScope at(context, i);
    const VirtualAxis& axis = settings.axes[i];
    CheckName(axis.name, names, context);
    CheckKeys(axis.negative, "negative", context);
    CheckKeys(axis.positive, "positive", context);
    // An empty string is accepted and means that the axis takes no mouse movement.
    if (!axis.mouse.empty() && axis.mouse != "x" && axis.mouse != "y") {
      ReadScope mouse(context, "mouse");
      context.Error("'{}' is not a mouse axis; expected \"x\" or \"y\"", axis.mouse);
    }
  }
}

}  // namespace

std::optional<InputSettings> ReadInputSettings(const Json& json, ReadContext& context) {
  // The caller's context may already hold errors. Starting with 2 and ending with 2 is a success;
  // ending with 3 is a failure.
  const std::size_t errorsBefore = context.errors().size();
  InputSettings settings;
  if (!json.is_object()) {
    context.Error("expected an object with \"buttons\" and \"axes\", found {}", DescribeJson(json));
    return std::nullopt;
  }
  ReadRecord(settings, json, context);
  // Runs even when ReadRecord reported errors, so one attempt can list problems of both kinds.
  Check(settings, context);
  if (context.errors().size() != errorsBefore) return std::nullopt;
  return settings;
}

std::optional<InputSettings> LoadInputSettings(const AssetDatabase& assets, std::string_view path) {
  std::string error;
  std::optional<Json> document = assets.ReadDocument(path, error);
  if (!document) {
    Log::Error("Input settings not loaded: {}", error);
    return std::nullopt;
  }
  ReadContext context{std::string(path)};
  std::optional<InputSettings> settings = ReadInputSettings(*document, context);
  context.LogErrors();
  return settings;
}

}  // namespace engine
