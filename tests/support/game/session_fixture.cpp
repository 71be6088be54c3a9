/*
 * Builds small playable levels for session tests out of JSON. The constructor opens the store,
 * subscribes to the popup requests and writes the configs, layers, unit data and unit templates;
 * Levels() then writes one scene for each spec and loads one of them. Scene entries point to each
 * other by id and to templates by content path, so the constructor's files must exist before a
 * scene loads. The destructor undoes what is shared by the whole process: subscriptions, time
 * scale, preferences and config cache.
 */
#include "tests/support/game/session_fixture.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/framework/event_manager.h"
#include "game/framework/object_config.h"
#include "game/framework/popups_enum.h"
#include "game/meta/currency_reward.h"

namespace flockguard::test {
namespace {

// A fmt pattern, so literal braces are doubled. The one argument names the template, its root and
// its file under units/. The capsule is 1 high with its centre at 0.5, so it stands on y = 0,
// which is also the top of the ground plate (centre -0.5, height 1).
constexpr const char* kUnitTemplate = R"({{"template": "{0}", "objects": [
  {{"id": "root", "name": "{0}", "components": [
    {{"type": "Rigidbody", "fields": {{"useGravity": false}}}},
    {{"type": "CapsuleCollider", "fields": {{"radius": 0.3, "height": 1, "center": [0, 0.5, 0]}}}},
    {{"type": "Unit", "fields": {{"unitInfo": {{"$asset": "units/{0}.json"}}}}}}]}}]}})";

// Only the friend layer is quoted here. The other three arguments are pasted in as raw JSON, so
// callers pass text such as [] or true.
constexpr const char* kUnitInfo = R"({{"$type": "UnitInfo", "FriendLayerName": "{0}",
  "EnemyLayer": {1}, "Speed": 2, "AttackDistance": 0.6, "StoppingDistance": 0.3,
  "CheckDistance": 4, "CheckEnemies": {2}, "IsPlayerUnit": {3}}})";

// Returns the path object and then its points, each entry with a trailing comma because more scene
// entries follow. Ids count from 0 and names from 1: {0, 5, 10} gives point0 to point2, named
// "Path Point 1" to "Path Point 3". The path's references name points that come later in the list.
std::string PathObjects(const std::vector<float>& pathZ) {
  std::string points;
  std::string refs;
  for (std::size_t i = 0; i < pathZ.size(); ++i) {
    points += fmt::format(
        R"({{"id": "point{0}", "name": "Path Point {1}", "parent": "path",
            "transform": {{"position": [0, 0, {2}]}}}},)",
        i, i + 1, pathZ[i]);
    refs += fmt::format(R"({}{{"$ref": "point{}"}})", i ? "," : "", i);
  }
  return fmt::format(
             R"({{"id": "path", "name": "Path", "components": [
           {{"type": "PathCreator", "fields": {{"pathPoints": [{0}]}}}},
           {{"type": "PathController", "fields": {{"offsetPath": 0}}}}]}},)",
             refs) +
         points;
}

}  // namespace

SessionTest::SessionTest() {
  store = engine::PreferenceStore::Open(folder.path() / "prefs.sqlite3");
  engine::Preferences::Use(store.get());
  // A config cached by an earlier test could otherwise be used in place of the files written
  // below.
  ObjectConfig<>::ClearCache();
  engine::Time::set_timeScale(1);
  // The popups the session asks the level's screen for, named as their templates.
  popupRequests.push_back(
      EventManager::Add(PopupsEnum::OpenStartGame, [this] { popups.push_back("StartGamePopup"); }));
  popupRequests.push_back(
      EventManager::Add(PopupsEnum::OpenLosePopup, [this] { popups.push_back("LosePopup"); }));
  // This request carries a reward, so it needs the typed handler; only the popup's name is
  // recorded.
  popupRequests.push_back(EventManager::Add<CurrencyReward>(
      PopupsEnum::OpenWinPopup, [this](const CurrencyReward&) { popups.push_back("WinPopup"); }));
  Write("Resources/Configs/SaveConfig.json",
        R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
  // A win counts the level passed through the tracker, which runs under its configuration.
  Write("Resources/Configs/AnalyticsConfig.json", R"({"$type": "AnalyticsConfig"})");
  Write("settings/layers.json",
        R"({"layers": ["Default", "", "", "", "", "", "Player", "Enemy"]})");
  // Loaded by hand because the physics member was constructed before this body ran, when the file
  // did not exist yet.
  physics.LoadLayerSettings(folder.path() / "content/settings/layers.json");
  // The two units are not mirror images: the player lists no enemy layers and has CheckEnemies
  // off, while the hostile unit lists Player and has it on.
  Write("units/player.json", fmt::format(kUnitInfo, "Player", "[]", "false", "true"));
  Write("units/hostile.json", fmt::format(kUnitInfo, "Enemy", R"(["Player"])", "true", "false"));
  Write("templates/player.json", fmt::format(kUnitTemplate, "player"));
  Write("templates/hostile.json", fmt::format(kUnitTemplate, "hostile"));
}

SessionTest::~SessionTest() {
  // The handlers capture this, so their subscriptions must end before the popup list they write to
  // is destroyed.
  for (DisposeContainer& request : popupRequests)
    request.Invoke();
  engine::Time::set_timeScale(1);
  // Members are destroyed after this body, so the global pointer is cleared while the store still
  // exists.
  engine::Preferences::Use(nullptr);
  ObjectConfig<>::ClearCache();
}

void SessionTest::Write(const std::string& path, const std::string& text) {
  const auto file = folder.path() / "content" / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Build index i is levels[i]. Names must differ, since two equal names would share one file and
// the later scene would overwrite the earlier.
void SessionTest::Levels(const std::vector<LevelSpec>& levels, int first) {
  std::vector<std::string> buildList;
  for (const LevelSpec& level : levels) {
    const std::string path = "scenes/" + level.name + ".json";
    // The path and the added objects end in commas, so the bare "End" object closes the array
    // validly. The ground is 40 long around z = 5 and thus reaches from z = -15 to 25.
    Write(path, fmt::format(R"({{"scene": "{0}", "objects": [
      {{"id": "session", "name": "Session", "components": [
        {{"type": "SessionUnits", "id": "units"}},
        {{"type": "SessionLevel", "id": "level"}},
        {{"type": "Session", "fields": {{"units": {{"$ref": "units"}},
                                        "sessionLevel": {{"$ref": "level"}}}}}}]}},
      {{"name": "Ground", "transform": {{"position": [0, -0.5, 5]}}, "components": [
        {{"type": "BoxCollider", "fields": {{"size": [20, 1, 40]}}}}]}},
      {1}
      {2}
      {{"name": "End"}}]}})",
                            level.name, PathObjects(level.pathZ), level.objects));
    buildList.push_back(path);
  }
  scenes.emplace(world, source, buildList);
  ASSERT_TRUE(scenes->LoadNow(first));
}

// The trailing comma lets entries be strung together as a LevelSpec's objects. UnitAt("a", true,
// 1, 2) gives object "a" from templates/player.json at [1, 0, 2].
std::string SessionTest::UnitAt(const std::string& id, bool player, float x, float z) {
  return fmt::format(
      R"({{"id": "{0}", "name": "{0}", "template": "templates/{1}.json",
          "transform": {{"position": [{2}, 0, {3}]}}}},)",
      id, player ? "player" : "hostile", x, z);
}

std::vector<std::string> SessionTest::Popups() const {
  return popups;
}

// Result comes before status when an event has both. An event "end" of sdk "stats" with the result
// "win" reads "stats.end:win".
std::vector<std::string> SessionTest::EventNames() const {
  std::vector<std::string> names;
  for (const engine::SdkEvent& event : events.events) {
    std::string name = event.sdk + "." + event.name;
    if (event.arguments.contains("result"))
      name += ":" + event.arguments["result"].get<std::string>();
    if (event.arguments.contains("status"))
      name += ":" + event.arguments["status"].get<std::string>();
    names.push_back(name);
  }
  return names;
}

}  // namespace flockguard::test
