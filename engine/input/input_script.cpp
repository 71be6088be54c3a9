/*
 * Converts input scripts between JSON text and a list of steps. Parse walks the "steps" array and
 * hands each entry to ReadStep, which reads when it runs and then passes its single action to the
 * reader for that kind. The readers share one ReadContext, which gathers errors under the path set
 * by the open ReadScope objects, and a single error there means that no script is returned. ToText
 * goes the other way through StepToJson, using the same table of pointer actions, so the two
 * directions have to be changed together.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "engine/input/key_names.h"
#include "engine/reflect/json.h"
#include "engine/reflect/math_codecs.h"
#include "engine/reflect/read_context.h"
#include "engine/reflect/write_context.h"

namespace engine {
namespace {

using Action = InputScriptStep::Action;

// Each member a step may have. ReadStep reports others as unknown, so a new member has to be added
// here before it can be read.
constexpr std::array<std::string_view, 12> kMembers = {"frame", "time",   "touch",  "mouse",
                                                       "drag",  "click",  "press",  "release",
                                                       "app",   "finger", "button", "at"};
// The part of kMembers that names an action; ReadStep requires exactly one of these in a step.
constexpr std::array<std::string_view, 7> kActionMembers = {"touch", "mouse",   "drag", "click",
                                                            "press", "release", "app"};

// The actions of "touch" and "mouse" steps by their phase names.
struct PointerAction {
  Action action;
  std::string_view member;
  std::string_view phase;
};
// Used both ways: ReadPointerAction looks up an action by member and phase, and StepToJson looks
// up the names by action. An action missing here would fall through to the switch in StepToJson.
constexpr std::array<PointerAction, 7> kPointerActions = {{
    {Action::TouchDown, "touch", "down"},
    {Action::TouchMove, "touch", "move"},
    {Action::TouchUp, "touch", "up"},
    {Action::TouchCancel, "touch", "cancel"},
    {Action::MouseDown, "mouse", "down"},
    {Action::MouseMove, "mouse", "move"},
    {Action::MouseUp, "mouse", "up"},
}};

// Reads json[member] as an int within minimum and maximum, both included. Callers make sure that
// the member exists. On failure `value` is left as it was.
bool ReadCount(const Json& json, std::string_view member, int minimum, int maximum, int& value,
               ReadContext& context) {
  ReadScope scope(context, member);
  const Json& read = json[std::string(member)];
  // The range is tested as long long before narrowing, so 3000000000 is refused rather than
  // wrapped into some other int. A fraction such as 2.5 is refused too.
  if (!read.is_number_integer() || read.get<long long>() < minimum ||
      read.get<long long>() > maximum) {
    context.Error("expected a whole number from {} to {}, found {}", minimum, maximum,
                  DescribeJson(read));
    return false;
  }
  value = read.get<int>();
  return true;
}

// The size test comes with the name test so that a point naming both units is refused, and so that
// begin() below is sure to be the one member wanted.
bool ReadPoint(const Json& json, ScriptPoint& point, ReadContext& context) {
  if (!json.is_object() || json.size() != 1 ||
      !(json.contains("screen") || json.contains("viewport"))) {
    context.Error("expected a point {{\"screen\": [x, y]}} or {{\"viewport\": [x, y]}}, found {}",
                  DescribeJson(json));
    return false;
  }
  point.viewport = json.contains("viewport");
  ReadScope scope(context, point.viewport ? "viewport" : "screen");
  return FieldCodec<Vector2>::Read(json.begin().value(), point.value, context);
}

// A missing member is reported against the object that lacks it; the scope for the member opens
// once it is known to be there.
bool ReadPointMember(const Json& json, std::string_view member, ScriptPoint& point,
                     ReadContext& context) {
  if (!json.contains(std::string(member))) {
    context.Error("\"{}\" is required: a point {{\"screen\": [x, y]}} or {{\"viewport\": [x, y]}}",
                  member);
    return false;
  }
  ReadScope scope(context, member);
  return ReadPoint(json[std::string(member)], point, context);
}

bool ReadWhen(const Json& json, InputScriptStep& step, ReadContext& context) {
  const bool byFrame = json.contains("frame");
  // The two sides are equal when both members are present or both are absent, so one test covers
  // both mistakes.
  if (byFrame == json.contains("time")) {
    context.Error("a step needs exactly one of \"frame\" and \"time\"");
    return false;
  }
  if (byFrame) {
    int frame = 0;
    // The upper bound is 1073741824. The player adds offsets to a frame number, at most 100001 for
    // the longest drag, and the sum still fits an int.
    if (!ReadCount(json, "frame", 0, 1 << 30, frame, context)) return false;
    step.frame = frame;
    return true;
  }
  ReadScope scope(context, "time");
  const Json& time = json["time"];
  // Whole and fractional seconds are both accepted, and 0 means the first frame played.
  if (!time.is_number() || time.get<double>() < 0) {
    context.Error("expected a number of seconds, 0 or more, found {}", DescribeJson(time));
    return false;
  }
  step.time = time.get<double>();
  return true;
}

// Reads a "touch" or "mouse" step: the phase picks the action, and the action decides whether "at"
// may be left out.
bool ReadPointerAction(const Json& json, std::string_view member, InputScriptStep& step,
                       ReadContext& context) {
  const bool mouse = member == "mouse";
  {
    // The inner block ends this scope before "at" is read, because "at" sits beside the action in
    // the step and not inside it.
    ReadScope scope(context, member);
    const Json& value = json[std::string(member)];
    // A value that is not a string becomes an empty phase, which matches no row of the table and
    // so gets the same message as a misspelt one.
    const std::string phase = value.is_string() ? value.get<std::string>() : "";
    const auto found = std::find_if(
        kPointerActions.begin(), kPointerActions.end(),
        [&](const PointerAction& a) { return a.member == member && a.phase == phase; });
    if (found == kPointerActions.end()) {
      context.Error("expected {}, found {}",
                    mouse ? R"("down", "move" or "up")" : R"("down", "move", "up" or "cancel")",
                    DescribeJson(value));
      return false;
    }
    step.action = found->action;
  }
  // An up or a cancel may leave out "at", since the player then uses the last position it holds. A
  // down or a move has to say where.
  const bool up = step.action == Action::MouseUp || step.action == Action::TouchUp ||
                  step.action == Action::TouchCancel;
  if (json.contains("at")) {
    ReadScope scope(context, "at");
    // ReadPoint fills in an existing point, so the optional has to hold one first.
    step.at.emplace();
    return ReadPoint(json["at"], *step.at, context);
  }
  if (up) return true;
  context.Error("\"at\" is required to put a {} down or move it", mouse ? "mouse" : "finger");
  return false;
}

// Keeps reading after a bad point, so that one pass reports faults in "from", "to" and "frames"
// together.
bool ReadDrag(const Json& json, InputScriptStep& step, ReadContext& context) {
  step.action = Action::Drag;
  ReadScope scope(context, "drag");
  const Json& drag = json["drag"];
  if (!drag.is_object()) {
    context.Error("expected {{\"from\": point, \"to\": point, \"frames\": n}}, found {}",
                  DescribeJson(drag));
    return false;
  }
  for (const auto& [member, value] : drag.items()) {
    if (member == "from" || member == "to" || member == "frames") continue;
    ReadScope at(context, member);
    // The recorded error is enough to reject the script, since Parse checks the context and not
    // just the results of the readers.
    context.Error("unknown member of a drag; expected \"from\", \"to\" and \"frames\"");
  }
  bool ok = ReadPointMember(drag, "from", step.from, context);
  // The call stands before `&& ok` so that "to" is still read when "from" has failed. The same
  // order is used in ReadStep.
  ok = ReadPointMember(drag, "to", step.to, context) && ok;
  if (!drag.contains("frames")) {
    context.Error("\"frames\" is required: how many frames the move takes");
    return false;
  }
  // At least 1, because the player divides by this number to place each move.
  return ReadCount(drag, "frames", 1, 100000, step.frames, context) && ok;
}

// Key names are checked here while loading. The object name of a click is not, because the element
// is looked up when the step runs.
bool ReadNamed(const Json& json, std::string_view member, InputScriptStep& step,
               ReadContext& context) {
  step.action = member == "click"   ? Action::Click
                : member == "press" ? Action::Press
                                    : Action::Release;
  ReadScope scope(context, member);
  const Json& value = json[std::string(member)];
  if (!value.is_string() || value.get<std::string>().empty()) {
    context.Error("expected {}, found {}",
                  step.action == Action::Click ? "an object name" : "a key name",
                  DescribeJson(value));
    return false;
  }
  step.name = value.get<std::string>();
  if (step.action != Action::Click && !IsKeyName(step.name)) {
    context.Error("'{}' is not a key name; expected {}", step.name, KeyNameList());
    return false;
  }
  return true;
}

bool ReadApp(const Json& json, InputScriptStep& step, ReadContext& context) {
  ReadScope scope(context, "app");
  const Json& value = json["app"];
  // A value that is not a string equals neither word and ends in the error below.
  if (value == "background") {
    step.action = Action::Background;
  } else if (value == "foreground") {
    step.action = Action::Foreground;
  } else {
    context.Error("expected \"background\" or \"foreground\", found {}", DescribeJson(value));
    return false;
  }
  return true;
}

// Returns false if anything in the step is wrong, but reads as much as it can first so that the
// author of a script sees several errors at once.
bool ReadStep(const Json& json, InputScriptStep& step, ReadContext& context) {
  if (!json.is_object()) {
    context.Error("expected a step object, found {}", DescribeJson(json));
    return false;
  }
  bool ok = true;
  for (const auto& [member, value] : json.items()) {
    if (std::find(kMembers.begin(), kMembers.end(), member) != kMembers.end()) continue;
    ReadScope at(context, member);
    context.Error("unknown member of a step");
    ok = false;
  }
  ok = ReadWhen(json, step, context) && ok;
  std::vector<std::string_view> actions;
  for (std::string_view member : kActionMembers) {
    if (json.contains(std::string(member))) actions.push_back(member);
  }
  // A step with just "frame" is reported as having 0 actions, and one with both "press" and
  // "release" as having 2. Without a single action there is no telling which reader to use.
  if (actions.size() != 1) {
    context.Error(
        "a step needs exactly one of \"touch\", \"mouse\", \"drag\", \"click\", "
        "\"press\", \"release\" and \"app\", found {}",
        actions.size());
    return false;
  }
  const std::string_view action = actions.front();
  if (action == "touch" || action == "mouse") {
    ok = ReadPointerAction(json, action, step, context) && ok;
  } else if (action == "drag") {
    ok = ReadDrag(json, step, context) && ok;
  } else if (action == "app") {
    ok = ReadApp(json, step, context) && ok;
  } else {
    ok = ReadNamed(json, action, step, context) && ok;
  }
  // Both are optional and keep their default of 0 when absent.
  if (json.contains("finger"))
    ok = ReadCount(json, "finger", 0, InputScriptStep::kMaxFinger, step.finger, context) && ok;
  if (json.contains("button")) ok = ReadCount(json, "button", 0, 2, step.button, context) && ok;
  return ok;
}

// Keeps the unit the point was given in, so pixels are not turned into viewport units on the way
// out.
Json PointToJson(const ScriptPoint& point) {
  WriteContext context;
  Json json = Json::object();
  json[point.viewport ? "viewport" : "screen"] = FieldCodec<Vector2>::Write(point.value, context);
  return json;
}

// Writes the members ReadStep understands. `jsonPath` is left out, because Parse works it out
// again from the step's place in the list.
Json StepToJson(const InputScriptStep& step) {
  Json json = Json::object();
  // The frame wins if a step built in code has both, since ReadWhen refuses a step with two.
  if (step.frame) {
    json["frame"] = *step.frame;
  } else {
    json["time"] = step.time.value_or(0.0);
  }
  const auto pointer =
      std::find_if(kPointerActions.begin(), kPointerActions.end(),
                   [&](const PointerAction& candidate) { return candidate.action == step.action; });
  if (pointer != kPointerActions.end()) {
    json[std::string(pointer->member)] = std::string(pointer->phase);
    if (pointer->member == "mouse") {
      json["button"] = step.button;
    } else {
      json["finger"] = step.finger;
    }
    // Stays absent when the step had no point, so an up still means the last position after a
    // round trip.
    if (step.at) json["at"] = PointToJson(*step.at);
    return json;
  }
  switch (step.action) {
    case Action::Drag:
      json["drag"] = Json{
          {"from", PointToJson(step.from)}, {"to", PointToJson(step.to)}, {"frames", step.frames}};
      json["finger"] = step.finger;
      break;
    case Action::Click:
      json["click"] = step.name;
      json["finger"] = step.finger;
      break;
    case Action::Press:
      json["press"] = step.name;
      break;
    case Action::Release:
      json["release"] = step.name;
      break;
    case Action::Background:
      json["app"] = "background";
      break;
    case Action::Foreground:
      json["app"] = "foreground";
      break;
    default:  // the pointer actions, written above
      break;
  }
  return json;
}

}  // namespace

// Takes the steps as they are, without the checks Parse makes. Each needs a frame or a time, as
// the player reads the time of a step that has no frame.
InputScript::InputScript(std::string sourceName, std::vector<InputScriptStep> steps)
    : sourceName_(std::move(sourceName)), steps_(std::move(steps)) {}

std::string InputScript::ToText() const {
  std::string text = "{\"steps\": [";
  for (std::size_t i = 0; i < steps_.size(); ++i)
    text += (i == 0 ? "\n  " : ",\n  ") + StepToJson(steps_[i]).dump();
  text += steps_.empty() ? "]}\n" : "\n]}\n";
  return text;
}

InputScript::LoadResult InputScript::Parse(std::string_view text, std::string_view sourceName) {
  LoadResult result;
  JsonParseResult parsed = ParseJson(text, sourceName);
  if (!parsed) {
    // Text that is not JSON has no steps to look at, so this one error is the whole result.
    result.errors.push_back(parsed.error);
    return result;
  }
  const Json& document = *parsed.value;
  ReadContext context{std::string(sourceName)};
  InputScript script;
  script.sourceName_ = std::string(sourceName);
  if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
    context.Error("expected {{\"steps\": [...]}}, found {}", DescribeJson(document));
  } else {
    for (const auto& [member, value] : document.items()) {
      if (member == "steps") continue;
      ReadScope at(context, member);
      context.Error("unknown member of an input script; expected \"steps\"");
    }
    ReadScope steps(context, "steps");
    const Json& list = document["steps"];
    for (std::size_t i = 0; i < list.size(); ++i) {
      ReadScope at(context, i);
      InputScriptStep step;
      // Taken while the scope of this entry is the innermost one, so the path names the step
      // itself. The player puts it in its messages.
      step.jsonPath = context.path().ToString();
      // A bad step is skipped and the loop goes on, so faults in steps 2 and 5 are both reported
      // in one run.
      if (ReadStep(list[i], step, context)) script.steps_.push_back(std::move(step));
    }
  }
  result.errors = context.errors();
  // All or nothing: a script that lost a bad step would play differently from what its text says.
  if (result.errors.empty()) result.script = std::move(script);
  return result;
}

InputScript::LoadResult InputScript::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LoadResult result;
    result.errors.push_back(file.string() + ": cannot open the file");
    return result;
  }
  std::ostringstream text;
  // Reads the whole file at once; its name becomes the source name in messages.
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

}  // namespace engine
