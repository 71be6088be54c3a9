/*
 * Builds a playable level without shipped content: the constructor writes configs, layers,
 * materials and unit templates into a scratch folder, then creates the ground, session and path in
 * the world. Units are later loaded from those files through the asset database, so they take the
 * same route as real content. Preferences, layer settings, the config cache and the time scale are
 * shared by the whole process, so the constructor sets them and the destructor undoes the first
 * three. Tests place path points and units, step frames and read the results through the query
 * helpers.
 */
#include "tests/support/game/level_fixture.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/anim/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layer_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/preferences.h"
#include "game/framework/object_config.h"
#include "game/session/session.h"
#include "game/units/path_controller.h"
#include "game/units/path_creator.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"

namespace flockguard::test {
namespace {

// A name's place in the list is its layer number, with the blanks holding places: Player is 6,
// Enemy 7 and Ground 8.
constexpr const char* kLayers =
    R"({"layers": ["Default", "", "", "", "", "", "Player", "Enemy", "Ground"]})";

// {0}: kind, {1}: layer, {2}: layer searched for victims, {3}: searches, {4}: player unit.
constexpr const char* kLevelUnitInfo = R"({{"$type": "UnitInfo",
  "UnitMaterial": {{"$asset": "materials/{0}.json"}}, "FriendLayerName": "{1}",
  "EnemyLayer": {2}, "Speed": 2, "AttackDistance": 0.6, "StoppingDistance": 0.3,
  "CheckDistance": 4, "CheckEnemies": {3}, "IsPlayerUnit": {4}}})";

// Braces are doubled because the text goes through fmt::format, where {0} becomes the kind and
// ties the template to units/{0}.json. The sphere has radius 0.3 and its centre 0.3 up, so its
// lowest point is the unit's own position and a unit placed at y = 0 touches the ground.
constexpr const char* kLevelUnitTemplate = R"({{"template": "{0}", "objects": [
  {{"id": "root", "name": "{0}", "components": [
    {{"type": "Rigidbody", "fields": {{"constraints": 112}}}},
    {{"type": "SphereCollider", "fields": {{"radius": 0.3, "center": [0, 0.3, 0]}}}},
    {{"type": "MeshRenderer", "id": "body"}},
    {{"type": "Animator", "id": "animator",
      "fields": {{"controller": {{"$asset": "anim/unit.json"}}}}}},
    {{"type": "UnitAnimations", "id": "animations", "fields": {{"animator": {{"$ref": "animator"}}}}}},
    {{"type": "Visual", "id": "visual", "fields": {{"_faceRenderer": {{"$ref": "face.renderer"}},
      "_smileyFaceMaterial": {{"$asset": "materials/smile.json"}}}}}},
    {{"type": "Unit", "fields": {{"unitInfo": {{"$asset": "units/{0}.json"}},
      "anim": {{"$ref": "animations"}}, "groundLayer": ["Ground"], "render": {{"$ref": "body"}},
      "burntMaterial": {{"$asset": "materials/burnt.json"}}, "visual": {{"$ref": "visual"}},
      "dieParticle": {{"$asset": "templates/puff.json"}}, "dieParticleOffsetY": [0, 1, 0]}}}}]}},
  {{"id": "face", "name": "Face", "parent": "root", "components": [
    {{"type": "MeshRenderer", "id": "face.renderer"}}]}}]}})";

// Used as written, without fmt::format, so its braces are single. No transition leads back to
// Walk: a state entered by a trigger stays current until another trigger moves the animator on.
constexpr const char* kUnitController = R"({"$type": "AnimatorController",
  "parameters": [{"name": "attack", "type": "Trigger"}, {"name": "death", "type": "Trigger"},
                 {"name": "win", "type": "Trigger"}, {"name": "isFalling", "type": "Bool"}],
  "layers": [{"name": "Base Layer", "defaultState": "Walk",
    "states": [{"name": "Walk"}, {"name": "Attack"}, {"name": "Death"}, {"name": "Win"}],
    "transitions": [
      {"from": "Any State", "to": "Attack", "conditions": [{"parameter": "attack"}]},
      {"from": "Any State", "to": "Death", "conditions": [{"parameter": "death"}]},
      {"from": "Any State", "to": "Win", "conditions": [{"parameter": "win"}]}]}]})";

}  // namespace

// Order matters here: files are written before anything loads them, and layer settings are loaded
// before layer names are looked up.
LevelTest::LevelTest() {
  engine::Time::set_timeScale(1);
  world.random().InitState(kSeed);
  // A win stores the level's stars.
  Write("Resources/Configs/SaveConfig.json",
        R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
  // The store lives in the scratch folder, so saved progress does not carry over from one test to
  // another.
  store = engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
  engine::Preferences::Use(store.get());
  // Drops configs cached by an earlier test, so the ones written for this level are read.
  ObjectConfig<>::ClearCache();
  // A win counts the level passed through the tracker, which runs under its configuration.
  Write("Resources/Configs/AnalyticsConfig.json", R"({"$type": "AnalyticsConfig"})");
  Write("settings/layers.json", kLayers);
  physics.LoadLayerSettings(folder.path() / "settings/layers.json");
  for (const char* material : {"player", "hostile", "burnt", "smile"})
    Write(fmt::format("materials/{}.json", material),
          fmt::format(R"({{"$type": "Material", "name": "{}"}})", material));
  // Player units search for nobody, while hostile ones look for victims on layer Player.
  Write("units/player.json",
        fmt::format(kLevelUnitInfo, "player", "Player", "[]", "false", "true"));
  Write("units/hostile.json",
        fmt::format(kLevelUnitInfo, "hostile", "Enemy", R"(["Player"])", "true", "false"));
  Write("anim/unit.json", kUnitController);
  Write("templates/puff.json", R"({"template": "puff", "objects": [{"id": "p", "name": "Puff"}]})");
  Write("templates/player.json", fmt::format(kLevelUnitTemplate, "player"));
  Write("templates/hostile.json", fmt::format(kLevelUnitTemplate, "hostile"));

  // One unit thick and centred at y = -0.5, so the walking surface is at y = 0.
  Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, true, engine::LayerMask::NameToLayer("Ground"));

  // Holds back the components' first callbacks until the constructor ends, by which time the
  // session has its units and the path its template.
  engine::World::Batch batch(world);
  engine::GameObject& level = world.CreateGameObject("Session");
  units = &level.AddComponent<SessionUnits>();
  session = &level.AddComponent<Session>();
  session->units = units;
  // Half a second is 30 frames at the fixture's step, so a test must step past that before
  // expecting the popup.
  session->timeToOpenWinPopup = 0.5f;

  engine::GameObject& pathObject = world.CreateGameObject("Path");
  creator = &pathObject.AddComponent<PathCreator>();
  creator->pathContent = &pathObject.transform();
  creator->pathPointTemplate = std::make_shared<engine::Template>(
      "Point",
      engine::Json::parse(R"({"template": "Point", "objects": [{"id": "p", "name": "Point"}]})"));
  path = &pathObject.AddComponent<PathController>();
}

// The body runs before the members are destroyed, so the global preferences pointer is cleared
// while the store it points to still exists.
LevelTest::~LevelTest() {
  engine::LayerMask::SetSettings(engine::LayerSettings{});
  engine::Preferences::Use(nullptr);
  ObjectConfig<>::ClearCache();
}

void LevelTest::Write(const std::string& file, const std::string& text) const {
  const auto target = folder.path() / file;
  // Creates the folders on the way, so callers can name nested files directly. An existing file is
  // overwritten, and the temporary stream closes at the end of its statement, so the text can be
  // read once Write returns.
  std::filesystem::create_directories(target.parent_path());
  std::ofstream(target) << text;
}

// Each new point is appended, so back() is the one just added and the path keeps the order of the
// list. An empty list leaves the path cleared.
void LevelTest::MakePath(const std::vector<engine::Vector3>& points) {
  creator->ClearPath();
  for (const engine::Vector3& point : points) {
    creator->AddNewPathPoint();
    creator->PathPoints().back()->set_position(point);
  }
}

// Throws instead of returning null, so callers can dereference the result and a broken template
// fails at its source.
std::shared_ptr<engine::Template> LevelTest::UnitTemplate(bool player) {
  auto loaded =
      assets.Load<engine::Template>(player ? "templates/player.json" : "templates/hostile.json");
  if (!loaded) throw std::runtime_error("the unit template does not load");
  return loaded;
}

Unit& LevelTest::MakeUnit(bool player, const engine::Vector3& position) {
  engine::GameObject* made =
      engine::Instantiate(*UnitTemplate(player), position, engine::kIdentityRotation);
  Unit* unit = made != nullptr ? made->GetComponent<Unit>() : nullptr;
  if (unit == nullptr) throw std::runtime_error("the unit template makes no unit");
  return *unit;
}

// The size goes to the collider and the transform keeps its scale, so children added to the box
// are not stretched.
engine::GameObject& LevelTest::Box(const std::string& name, const engine::Vector3& centre,
                                   const engine::Vector3& size, bool solid, int layer) {
  engine::GameObject& box = world.CreateGameObject(name);
  box.set_layer(layer);
  box.transform().set_position(centre);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.set_size(size);
  collider.set_isTrigger(!solid);
  return box;
}

engine::GameObject& LevelTest::BodyOnLayer(const char* layer) {
  engine::World::Batch batch(world);
  engine::GameObject& root = world.CreateGameObject(std::string("Visitor ") + layer);
  // Starts clear of the volumes made by Volume: those are 6 wide around x = 0 and end at x = 3,
  // while this sphere covers x from 5.7 to 6.3.
  root.transform().set_position({6, 1, 0});
  root.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  engine::GameObject& shape = world.CreateGameObject("Shape", &root.transform());
  // Only the child carries the layer. The root with the rigidbody keeps its default one, so code
  // under test has to tell the layer from the collider's object.
  shape.set_layer(engine::LayerMask::NameToLayer(layer));
  shape.AddComponent<engine::SphereCollider>().set_radius(0.3f);
  return root;
}

// The rigidbody must be on the object passed in, as it is on the root from BodyOnLayer. Step at
// least one frame before checking the outcome.
void LevelTest::MoveTo(engine::GameObject& body, const engine::Vector3& place) {
  body.GetComponent<engine::Rigidbody>()->MovePosition(place);
}

// False also when the unit's own object has no animator, so a negative check alone does not prove
// that another state is playing.
bool LevelTest::InState(const Unit& unit, const std::string& state) {
  auto* animator = unit.GetComponent<engine::Animator>();
  return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Counts recorded events, not session state. An event without a result reads as an empty string
// and is passed over, like any result other than "win".
int LevelTest::WinsReported() const {
  int wins = 0;
  for (const engine::SdkEvent& event : events.events) {
    if (event.name == "level_finished" && event.arguments.value("result", "") == "win") ++wins;
  }
  return wins;
}

// Returns a bit mask for comparing with mask fields, not the layer number that Box takes.
std::uint32_t LevelTest::MaskOf(const char* layer) {
  return engine::LayerMask::GetMask(layer);
}

}  // namespace flockguard::test
