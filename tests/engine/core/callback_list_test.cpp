/*
 * Checks lists of callbacks that are wired in data and run against live objects. A list is read
 * from JSON with its targets still as ids, a resolver turns those into objects, and Invoke then
 * finds each method by name and calls it. Listeners added in code hear the same invocation. A
 * callback that cannot run is logged and must not stop those after it.
 */
#include "engine/core/callback_list.h"

#include "engine/reflect/read_context.h"
#include "engine/reflect/reference_resolver.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {

// A component with methods a designer may wire.
class Door : public Behaviour {
  FG_REFLECTED(Door, Behaviour)

 public:
  void Open() { log.push_back("open"); }
  // Cut to a whole number so that the log text is easy to compare.
  void SetWidth(float width) { log.push_back("width " + std::to_string(static_cast<int>(width))); }
  void Jam() { throw std::runtime_error("jammed"); }
  std::vector<std::string> log;
};

// Makes the methods callable by the names used in the JSON and in the lists below.
FG_DEFINE_TYPE(Door) {
  type.Method("Open", &Door::Open).Method("SetWidth", &Door::SetWidth).Method("Jam", &Door::Jam);
}

namespace {

using CallbackLists = WorldTest;

// Stands in for a scene's ids with a plain map; an unknown id gives null.
class Names final : public ReferenceResolver {
 public:
  std::map<std::string, Reflected*> ids;
  Reflected* Resolve(std::string_view id) override {
    auto found = ids.find(std::string(id));
    return found == ids.end() ? nullptr : found->second;
  }
};

TEST_F(CallbackLists, ReadFromJsonAndCallTheirTargetsInOrder) {
  GameObject& doorObject = world.CreateGameObject("Door");
  auto& door = doorObject.AddComponent<Door>();
  GameObject& lamp = world.CreateGameObject("Lamp");
  Names names;
  names.ids = {{"door", &door}, {"doorObject", &doorObject}, {"lamp", &lamp}};

  const Json json = Json::parse(R"([
    {"target": {"$ref": "door"}, "method": "SetWidth", "argument": 3},
    {"target": {"$ref": "doorObject"}, "method": "Open"},
    {"target": {"$ref": "lamp"}, "method": "SetActive", "argument": false},
    {"target": {"$ref": "door"}, "method": "SetWidth"}
  ])");
  CallbackList list;
  ReadContext context("door.json");
  ASSERT_TRUE(FieldCodec<CallbackList>::Read(json, list, context));
  // Has to come after reading and before Invoke, since reading alone only notes the ids.
  context.ResolveReferences(names);
  ASSERT_FALSE(context.HasErrors()) << context.errors().front();

  std::vector<std::string> heard;
  list.AddListener([&](const Argument& argument) {
    heard.push_back("listener " + std::to_string(std::get<int>(argument)));
  });
  // The first SetWidth keeps its own 3, while the last entry has no argument and takes the 7,
  // converted from int to float.
  list.Invoke(7);
  // A game object target offers its components' methods; an unwired argument takes the dynamic one.
  EXPECT_EQ(door.log, (std::vector<std::string>{"width 3", "open", "width 7"}));
  EXPECT_FALSE(lamp.activeSelf());
  EXPECT_EQ(heard, (std::vector<std::string>{"listener 7"}));
}

TEST_F(CallbackLists, SkipAndReportBrokenCallbacksButRunTheRest) {
  GameObject& gone = world.CreateGameObject("Gone");
  auto& door = world.CreateGameObject("Door").AddComponent<Door>();
  CallbackList list;
  // One fault each in the first four: a destroyed target, an unknown method, a method that throws
  // and text where a number is needed. The sound entry comes last to prove that the run got that
  // far.
  list.callbacks = {{Ref<Object>(&gone), "Open", {}},
                    {Ref<Object>(&door), "Missing", {}},
                    {Ref<Object>(&door), "Jam", {}},
                    {Ref<Object>(&door), "SetWidth", std::string("wide")},
                    {Ref<Object>(&door), "Open", {}}};
  // Destroyed only after the list holds it, so the reference was valid once and has gone empty.
  DestroyImmediate(&gone);
  list.Invoke();
  EXPECT_EQ(door.log, (std::vector<std::string>{"open"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Callback 'Open' skipped: its target is gone"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Door' (Door) has no such method"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in callback 'Jam': jammed"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Callback 'SetWidth' on 'Door' failed"));
}

}  // namespace
}  // namespace engine::test
