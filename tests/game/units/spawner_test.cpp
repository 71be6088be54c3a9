// Spawners letting their units out, by themselves or from a spawn trigger.
#include <set>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/units/path_controller.h"
#include "game/units/session_units.h"
#include "game/units/spawner.h"
#include "game/units/spawner_trigger.h"
#include "game/units/unit.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Runs a spawner frame by frame and checks which units come out, when, where and facing which way,
// then lets a unit walk through a gate that may set the spawner off. SpawnerTest builds the
// spawner with a door and an exit, and Watch turns the running world into a list of sightings that
// the tests read afterwards. SpawnTrigger adds the gate and shortens the route so that it leads
// through it. The controller below lets the door's opening be seen as a change of state from
// "Closed" to "Opened".
constexpr const char* kDoorController = R"({"$type": "AnimatorController",
  "parameters": [{"name": "Open", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Closed",
    "states": [{"name": "Closed"}, {"name": "Opened"}],
    "transitions": [{"from": "Any State", "to": "Opened", "conditions": [{"parameter": "Open"}]}]}]})";

// A unit as it was when first seen after a frame.
struct Sighting {
  std::string name;
  double time;
  Vector3 position;
  Vector3 forward;
  Vector3 firstPlayerAt;  // where the first registered player unit was then
};

class SpawnerTest : public LevelTest {
 protected:
  SpawnerTest() {
    MakePath({{0, 0, 60}});  // far away: no unit reaches a point, so nothing else draws numbers
    // The file has to exist before the controller is loaded from it a few lines below.
    Write("anim/door.json", kDoorController);
    engine::GameObject& house = world.CreateGameObject("Spawner");
    house.transform().set_position({0, 0, -5});
    door = &house.AddComponent<engine::Animator>();
    door->controller = assets.Load<engine::AnimatorController>("anim/door.json");
    spawner = &house.AddComponent<Spawner>();
    spawner->anim = door;
    engine::GameObject& exit = world.CreateGameObject("Exit", &house.transform());
    // The exit is placed relative to the house at (0, 0, -5), which puts it at (2, 0, -4) in the
    // world.
    exit.transform().set_localPosition({2, 0, 1});
    spawner->spawnPoint = &exit.transform();
    // The moment of the start is kept because the expected times are counted from it and not from
    // the beginning of the test. The list's size also tells how often the spawner started.
    spawner->onSpawnStarted = [this] { startedAt.push_back(engine::Time::time()); };
  }

  // Steps frame by frame, noting each unit the first time it is seen.
  void Watch(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
    // lose a step. Watch(kFrame) gives 1.5, cut to exactly one frame.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame) {
      Step();
      for (Unit* unit : world.FindObjectsOfType<Unit>()) {
        // The insert reports false for an id already in the set, so a unit is noted in the first
        // frame it is found and skipped later.
        if (!seen.insert(unit->instanceId()).second) continue;
        const engine::Transform& body = unit->transform();
        const auto& players = units->PlayerUnits();
        // With no player unit registered there is no front element to read, so the origin stands
        // in.
        const Vector3 firstPlayerAt =
            players.empty() ? Vector3(0) : players.front()->transform().position();
        // Values are copied, so a sighting stays as it was when the unit walks on or is destroyed.
        sightings.push_back({unit->gameObject().name(), engine::Time::time(), body.position(),
                             body.forward(), firstPlayerAt});
      }
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sighting& sighting : sightings)
      names.push_back(sighting.name);
    return names;
  }

  engine::Animator* door = nullptr;
  Spawner* spawner = nullptr;
  std::vector<double> startedAt;
  std::set<std::uint64_t> seen;
  std::vector<Sighting> sightings;
};

TEST_F(SpawnerTest, EntriesComeOutInOrderEachAfterItsPause) {
  spawner->unitsForSpawn = {{UnitTemplate(true), 2}, {UnitTemplate(false), 1}};
  spawner->timeToSpawn = 0.5f;
  spawner->minSpawnDelay = 0.2f;
  spawner->maxSpawnDelay = 0.4f;
  // The settings are in place before the first step, which is when a spawner that starts by itself
  // reads them.
  spawner->spawnOnStart = true;

  double openedAt = -1;
  // Going one frame at a time pins the opening to a single frame. Watch still notes units
  // meanwhile, so one that came out too early would not be missed.
  for (int frame = 0; frame < 60 && openedAt < 0; ++frame) {
    Watch(kFrame);
    if (door->GetCurrentAnimatorStateInfo(0).IsName("Opened")) openedAt = engine::Time::time();
  }
  // Three pauses of at most 0.4 s take 1.2 s, so two seconds are enough for the three units.
  Watch(2);

  ASSERT_EQ(startedAt.size(), 1u);
  const double start = startedAt[0];
  EXPECT_GE(openedAt, start + 0.5 - 1e-6);
  EXPECT_LE(openedAt, start + 0.5 + kFrame + 1e-6);
  ASSERT_EQ(Names(),
            (std::vector<std::string>{"player(Clone)", "player(Clone)", "hostile(Clone)"}));

  // Each pause and offset comes from the world's numbers, drawn in this order.
  engine::Random expected(kSeed);
  // Due times add up from the opening. With pauses of 0.3 and 0.25 s the first unit is due 0.8 s
  // after the start and the second 1.05 s. The lateness allowed grows too: the first unit has two
  // waits behind it, the opening and its own pause, hence i + 2 frames.
  double due = start + 0.5;
  const Vector3 exit = spawner->spawnPoint->position();
  for (std::size_t i = 0; i < sightings.size(); ++i) {
    SCOPED_TRACE("unit " + std::to_string(i + 1));
    // A unit takes three numbers, its pause, then x, then z. Another order would upset its own
    // values and those of the units after it.
    due += expected.Range(0.2f, 0.4f);
    const float x = expected.Range(-1.0f, 1.0f);
    const float z = expected.Range(-1.0f, 1.0f);
    EXPECT_GE(sightings[i].time, due - 1e-6) << "never before its pause is over";
    // Each wait may end up to a frame late.
    EXPECT_LE(sightings[i].time, due + static_cast<double>(i + 2) * kFrame + 1e-6);
    EXPECT_GT(sightings[i].time, openedAt);
    // The offset moves a unit by up to 1 along x and z and leaves the exit's height alone.
    EXPECT_LT(engine::Distance(sightings[i].position, exit + Vector3(x, 0, z)), 1e-4f);
  }

  // The hostile unit comes out facing the first player unit.
  const Sighting& hostile = sightings[2];
  // Both vectors have length 1, so a product above 0.999 means they are less than about 2.6
  // degrees apart.
  EXPECT_GT(
      engine::Dot(hostile.forward, engine::Normalized(hostile.firstPlayerAt - hostile.position)),
      0.999f);
}

TEST_F(SpawnerTest, EmptyEntriesMakeNothingAndMissingTemplatesAreReported) {
  // The first entry asks for no units and the second has no template. The third has to come out
  // all the same, so neither may end the run.
  spawner->unitsForSpawn = {{UnitTemplate(false), 0}, {nullptr, 1}, {UnitTemplate(true), 1}};
  spawner->timeToSpawn = 0;
  spawner->SpawnUnits();
  Watch(1);
  EXPECT_EQ(Names(), std::vector<std::string>{"player(Clone)"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unitsForSpawn[1] has no Unit template"));
}

// A spawn trigger across the path of a unit walking from the origin towards +z.
struct GateCase {
  const char* name;
  bool spawnOnStart;
  bool isPlayerTrigger;
  bool playerWalks;
  bool fires;
};
void PrintTo(const GateCase& entry, std::ostream* out) {
  *out << entry.name;
}

class SpawnTrigger : public SpawnerTest, public ::testing::WithParamInterface<GateCase> {
 protected:
  SpawnTrigger() {
    path->offsetPath = 0;
    // This route replaces the far point set by the base fixture, whose constructor has already
    // run.
    MakePath({{0, 0, 0}, {0, 0, 20}});
    // The box is 1 deep around z = 3 and so reaches from 2.5 to 3.5, which is why the test wants
    // the walker beyond 3.5.
    engine::GameObject& gate = Box("Gate", {0, 0.5f, 3}, {4, 2, 1});
    gate.AddComponent<engine::MeshRenderer>();
    trigger = &gate.AddComponent<SpawnerTrigger>();
    trigger->triggerSpawners = {spawner};
    trigger->isPlayerTrigger = GetParam().isPlayerTrigger;
    spawner->unitsForSpawn = {{UnitTemplate(true), 2}};
    spawner->spawnOnStart = GetParam().spawnOnStart;
    // The exit is moved some 30 m from the gate, so the spawned units cannot reach it during the
    // watch and set it off themselves.
    spawner->spawnPoint->set_position({20, 0, -20});
  }

  // As a Ref it turns false when the trigger is destroyed, which is how the test sees that it
  // fired.
  engine::Ref<SpawnerTrigger> trigger;
};

TEST_P(SpawnTrigger, FiresOnceForTheUnitsItIsMeantFor) {
  const GateCase& gate = GetParam();
  const engine::Ref<Unit> walker(&MakeUnit(gate.playerWalks, {0, 0, 0}));
  Step();
  EXPECT_FALSE(trigger->GetComponent<engine::MeshRenderer>()->enabled()) << "hidden at start";
  Watch(4);
  // Without this the cases that expect nothing to happen would also pass if the walker had not
  // arrived.
  ASSERT_GT(walker->transform().position().z, 3.5f) << "the unit walked through the gate";

  EXPECT_EQ(static_cast<bool>(trigger), !gate.fires) << "a trigger goes once it fired";
  // Either cause empties the spawner. When both apply, the units must still come out a single
  // time.
  const bool spawns = gate.fires || gate.spawnOnStart;
  EXPECT_EQ(spawner->isEmpty, spawns);
  EXPECT_EQ(startedAt.size(), spawns ? 1u : 0u);
  const std::vector<std::string> names = Names();
  // The walker is a player clone with the same name in some cases, and Watch notes it too, so it
  // is taken off: three sightings less one leave the two spawned units.
  const auto spawned =
      std::count(names.begin(), names.end(), "player(Clone)") - (gate.playerWalks ? 1 : 0);
  EXPECT_EQ(spawned, spawns ? 2 : 0) << "a spawner spawns once";
}

// In the second row the spawner has already run when the player arrives: the trigger still goes,
// but no second batch appears. The last two rows differ in `isPlayerTrigger` alone.
INSTANTIATE_TEST_SUITE_P(
    Gates, SpawnTrigger,
    ::testing::Values(GateCase{"PlayerStartsSpawner", false, true, true, true},
                      GateCase{"PlayerMeetsStartedSpawner", true, true, true, true},
                      GateCase{"HostileIgnoredByPlayerTrigger", false, true, false, false},
                      GateCase{"HostileStartsAnyUnitTrigger", false, false, false, true}),
    CaseName{});

}  // namespace
}  // namespace flockguard::test
