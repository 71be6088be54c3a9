/*
 * Gives each test run a temporary folder holding its content copy, save store and event log, and
 * reads results back from it. The constructor points the options into that folder, a test may then
 * edit the content, and playing hands the options to the game. Event queries parse the log file
 * afterwards, while the popup helpers look at the live screen and so belong in a frame observer.
 */
#include "level_play.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/popups/game_screen.h"

namespace flockguard::test {

LevelPlay::LevelPlay() {
  static std::atomic<int> counter{0};
  // The process id separates test processes running side by side, the counter separates instances
  // within one process.
  folder_ = std::filesystem::temp_directory_path() /
            ("fg-levels-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  // A process id can come round again, so a folder left under the same name is cleared first.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  std::filesystem::copy(FG_CONTENT_DIR, folder_ / "content",
                        std::filesystem::copy_options::recursive);
  options.mode = Options::Mode::Headless;
  options.content = (folder_ / "content").string();
  options.prefs = (folder_ / "prefs.sqlite3").string();
  options.events = (folder_ / "events.jsonl").string();
}

LevelPlay::~LevelPlay() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder_, ignored);
}

void LevelPlay::EditContent(const std::string& path,
                            const std::function<void(nlohmann::json&)>& edit) {
  const auto file = folder_ / "content" / path;
  // The temporary input stream closes at the end of this statement, before the same file is
  // truncated for writing; a throwing edit leaves the file as it was.
  nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
  edit(document);
  std::ofstream(file) << document.dump(2);
}

int LevelPlay::Play(const std::string& scene, long frames, const FrameObserver& afterFrame) {
  options.scene = scene;
  options.frames = frames;
  // Qualified, since a plain Play would find the member. The store stays between calls, so a
  // second run on one instance resumes from the first's save.
  return flockguard::Play(options, afterFrame);
}

std::vector<nlohmann::json> LevelPlay::Events() const {
  std::vector<nlohmann::json> events;
  std::ifstream in(options.events);
  for (std::string line; std::getline(in, line);)
    events.push_back(nlohmann::json::parse(line));
  return events;
}

std::vector<std::string> LevelPlay::EventNames() const {
  std::vector<std::string> names;
  for (const nlohmann::json& event : Events()) {
    std::string name = event["sdk"].get<std::string>() + "." + event["event"].get<std::string>();
    const nlohmann::json& arguments = event["arguments"];
    // The key is checked first because operator[] on a const json must not be given a missing one.
    if (arguments.contains("result")) name += ":" + arguments["result"].get<std::string>();
    if (arguments.contains("status")) name += ":" + arguments["status"].get<std::string>();
    names.push_back(name);
  }
  return names;
}

nlohmann::json& ObjectNamed(nlohmann::json& scene, const std::string& name) {
  for (nlohmann::json& object : scene["objects"]) {
    // Returns a reference into the document, so changes through it alter the scene; among
    // duplicates the first wins.
    if (object.value("name", "") == name) return object;
  }
  throw std::runtime_error("the scene has no object named " + name);
}

std::string PopupName(const engine::Ref<Popup>& popup) {
  if (!popup) return "(gone)";
  std::string name = popup->gameObject().name();
  // Cuts from the marker to the end: "WinPopup(Clone)" becomes "WinPopup".
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  return name;
}

std::optional<std::string> PopupText(const std::string& popup, const std::string& path) {
  GameScreen* screen = GameScreen::Instance();
  if (screen == nullptr) return std::nullopt;
  for (const auto& open : screen->CurrentPopups()) {
    if (PopupName(open) != popup) continue;
    const engine::Transform* at = open->transform().Find(path);
    // Also catches an object that is active itself but sits under an inactive parent.
    if (at == nullptr || !at->gameObject().activeInHierarchy()) return std::nullopt;
    const auto* text = at->gameObject().GetComponent<engine::Text>();
    return text ? std::optional(text->text) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace flockguard::test
