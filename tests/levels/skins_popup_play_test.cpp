// The skins popup as a player meets it, played as shipped from Level01's start popup: taps on
// the skins of the first page and, after a drag, of the second; what the button then offers;
// a buy that pays, opens and puts the skin on; and the shop tab's hand refill upgrades.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/text.h"
#include "game/analytics/variable_tracker.h"
#include "game/popups/skins_popup.h"
#include "game/skins/skins_manager.h"
#include "level_play.h"

namespace flockguard::test::skins_popup_play_test {
namespace {

// Where a skin of a page is: the pages show four skins in a row.
constexpr double kSkinsRowY = 0.37;
// Places count from 0 within the page in view: 0 gives 0.152, 1 gives 0.383 and 3 gives 0.845.
// After a drag to the second page, place 0 is that page's first skin.
double SkinX(int place) {
  return 0.152 + 0.231 * place;
}

// Paths start below the popup's own transform; the price's serves both to read its text and to
// find the component whose colour is checked.
const char* const kPrice = "Content/Panel/Skins Tab/Buy Button/Price/Coins Price/Count";
const char* const kLabel = "Content/Panel/Skins Tab/Buy Button/Label";

// Text that does not parse throws here, before a run starts.
nlohmann::json Step(const std::string& text) {
  return nlohmann::json::parse(text);
}

// Gives JSON text, not a value, to be spliced into a step: 0.152 becomes {"viewport": [0.152000,
// 0.370000]}.
std::string At(double x) {
  return R"({"viewport": [)" + std::to_string(x) + ", " + std::to_string(kSkinsRowY) + "]}";
}

// A touch down and, the next frame, up.
nlohmann::json Tap(long frame, double x) {
  // The two steps come as an array, so a caller adding a tap to other steps copies them one by
  // one; pushing the array whole would nest it.
  nlohmann::json steps = nlohmann::json::array();
  steps.push_back(
      Step(R"({"frame": )" + std::to_string(frame) + R"(, "touch": "down", "at": )" + At(x) + "}"));
  steps.push_back(Step(R"({"frame": )" + std::to_string(frame + 1) + R"(, "touch": "up"})"));
  return steps;
}

// The name goes into the JSON text unescaped, so it must hold no quote or backslash.
nlohmann::json Click(long frame, const std::string& name) {
  return Step(R"({"frame": )" + std::to_string(frame) + R"(, "click": ")" + name + R"("})");
}

// What the popup showed at a frame.
struct Shown {
  // Stays -1 when no popup is found at the frame, which no expected skin index equals.
  int inView = -1;
  std::optional<std::string> label;
  std::optional<std::string> price;
  bool priceRed = false;
  std::optional<std::string> name;
  std::optional<std::string> step;  // the shop card's
};

// Each Play is a separate run of the game over the same store file. Coins written before a run are
// there for it, and what a run saves stays for the checks after it and for the next case of the
// same test.
class SkinsPopupPlay : public ::testing::Test {
 protected:
  SkinsPopupPlay() {
    const std::filesystem::path prefs = play.options.prefs;
    // Finding the store's file name at position 0 is a prefix test, so files named after the store
    // with something appended go too.
    for (const auto& entry : std::filesystem::directory_iterator(prefs.parent_path())) {
      if (entry.path().filename().string().rfind(prefs.filename().string(), 0) == 0)
        std::filesystem::remove(entry.path());
    }
    // The terms are stored as accepted because the scripts played here have no step for them.
    EXPECT_TRUE(engine::PreferenceStore::Open(prefs)->SetInt("LicenseAccept", 1));
  }

  // Sets the amount rather than adding to it, so what an earlier case left over does not count.
  // Call it before Play, which runs the game to its end.
  void HoldCoins(int coins) {
    EXPECT_TRUE(engine::PreferenceStore::Open(play.options.prefs)->SetInt("Currency.Coins", coins));
  }

  // Opens the popup at frame 20, then plays `steps`; what it shows is read `frame` by `frame`.
  std::vector<Shown> Play(nlohmann::json steps, const std::vector<long>& frames) {
    // The opening click goes in front, so the steps passed in must be an array and belong to
    // frames after 20.
    steps.insert(steps.begin(), Click(20, "Skin Button"));
    const std::filesystem::path script =
        std::filesystem::path(play.options.prefs).parent_path() / "skins_popup_script.json";
    nlohmann::json document = nlohmann::json::object();
    document["steps"] = steps;
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the run reads it.
    std::ofstream(script) << document.dump();
    play.options.inputScript = script.string();
    // These statics outlive a run within the test process; without the reset, a later run would
    // start from the memory of the one before instead of from the store.
    VariableTracker::datas.clear();
    SkinsManager::Reset();
    std::vector<Shown> shown;
    // The last entry of frames sets the length of the run, so the list must not be empty and must
    // ascend: {80, 100, 120} plays 121 frames. Results are gathered in playing order, and so match
    // the list index by index.
    EXPECT_EQ(play.Play("Level01", frames.back() + 1,
                        [&](long frame) {
                          if (std::find(frames.begin(), frames.end(), frame) == frames.end())
                            return;
                          Shown now;
                          for (const SkinsPopup* popup :
                               engine::World::Current().FindObjectsOfType<SkinsPopup>()) {
                            now.inView = popup->SkinInView();
                            const engine::Transform* price = popup->transform().Find(kPrice);
                            if (price != nullptr) {
                              const auto* text = price->gameObject().GetComponent<engine::Text>();
                              // A high red alone is not enough, since white has that too; green
                              // must also be low.
                              now.priceRed = text->color.r > 0.5f && text->color.g < 0.3f;
                            }
                          }
                          now.label = PopupText("SkinsPopup", kLabel);
                          now.price = PopupText("SkinsPopup", kPrice);
                          now.name = PopupText("SkinsPopup", "Content/Panel/Skins Tab/Name");
                          now.step = PopupText("SkinsPopup",
                                               "Content/Panel/Shop Tab/Hand Refill Card/Step");
                          shown.push_back(now);
                        }),
              0);
    return shown;
  }

  // Gives null when no record was saved; a key looked up in that is null as well and equals no
  // expected index.
  nlohmann::json StoredSkins() const {
    const std::string record =
        engine::PreferenceStore::Open(play.options.prefs)->GetString(SkinsManager::kSavingKey);
    return record.empty() ? nlohmann::json() : nlohmann::json::parse(record);
  }

  LevelPlay play;
};

// The cases share one store, but none of them buys or selects another skin, so index 0 must still
// be the selected one after each.
TEST_F(SkinsPopupPlay, ATapOnASkinBringsItIntoViewAndTheButtonSaysWhatAPressWouldDo) {
  struct Case {
    const char* what;
    int coins;
    nlohmann::json steps;
    int inView;
    const char* name;
    std::optional<std::string> label;  // the button's own text, "" for none
    std::optional<std::string> price;  // nullopt: no price shown
    bool priceRed;
  };
  // The drag starts at frame 50 and takes 6 frames, moving left by half the viewport. The tap
  // waits until frame 90, when the second page is in place, and its place 0 is then skin 4, after
  // the four of the first page.
  nlohmann::json toSecondPage = {{{"frame", 50},
                                  {"drag",
                                   {{"from", {{"viewport", {0.8, kSkinsRowY}}}},
                                    {"to", {{"viewport", {0.3, kSkinsRowY}}}},
                                    {"frames", 6}}}}};
  nlohmann::json pumpkin = toSecondPage;
  for (const nlohmann::json& step : Tap(90, SkinX(0)))
    pumpkin.push_back(step);
  const std::vector<Case> cases = {
      {"the opened start skin", 0, Tap(50, SkinX(0)), 0, "SUNNY", "SELECTED", std::nullopt, false},
      {"a coin skin, too dear", 0, Tap(50, SkinX(1)), 1, "MINT", "", "30", true},
      {"a coin skin, affordable", 40, Tap(50, SkinX(1)), 1, "MINT", "", "30", false},
      {"a skin of levels passed, not passed", 40, pumpkin, 4, "PUMPKIN", "PASS LEVEL 3",
       std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HoldCoins(c.coins);
    // Frame 110 comes after the latest tap of the cases, down at 90 and up at 91.
    const Shown shown = Play(c.steps, {110}).at(0);
    EXPECT_EQ(shown.inView, c.inView);
    EXPECT_EQ(shown.name, c.name);
    EXPECT_EQ(shown.label, c.label);
    EXPECT_EQ(shown.price, c.price);
    EXPECT_EQ(shown.priceRed, c.priceRed);
    EXPECT_EQ(StoredSkins()["SelectedIndex"], 0) << "a tap on a closed skin only shows it";
  }
}

TEST_F(SkinsPopupPlay, BuyPaysOpensAndPutsTheSkinOnThenTapsChooseAmongTheOpenedOnes) {
  HoldCoins(40);
  nlohmann::json steps = Tap(50, SkinX(1));
  steps.push_back(Click(70, "Buy Button"));
  for (const nlohmann::json& step : Tap(90, SkinX(0)))
    steps.push_back(step);
  for (const nlohmann::json& step : Tap(110, SkinX(1)))
    steps.push_back(step);
  // Each reading comes 10 frames after the press or tap it checks, at 70, 90 and 110.
  const std::vector<Shown> shown = Play(steps, {80, 100, 120});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].label, "SELECTED") << "bought";
  EXPECT_EQ(shown[0].price, std::nullopt);
  EXPECT_EQ(shown[1].inView, 0);
  EXPECT_EQ(shown[1].label, "SELECTED") << "a tap on an opened skin puts it on";
  EXPECT_EQ(shown[2].label, "SELECTED") << "and the bought one again, without paying";
  EXPECT_EQ(StoredSkins()["OpenedIndexes"], (nlohmann::json{0, 1}));
  EXPECT_EQ(StoredSkins()["SelectedIndex"], 1);
  // The price of 30 is taken once from the 40 coins; putting the skin on again at frame 110 leaves
  // the 10 alone.
  EXPECT_EQ(engine::PreferenceStore::Open(play.options.prefs)->GetInt("Currency.Coins", 0), 10);
}

TEST_F(SkinsPopupPlay, TheShopTabSellsTheHandsNextRefillStepAndShowsTheStepReached) {
  // Steps 2 to 4 of content/shop/HandRefill.json cost 20, 40 and 80 coins.
  struct Case {
    int coins;
    int presses;
    int step;  // stored, from 0
    int coinsLeft;
    const char* shown;
  };
  // With 70 coins, two presses pay 20 and 40, leaving 10 at stored step 2, shown as level 3. With
  // 10 coins the first step is out of reach and nothing changes. With 200, three presses pay 140
  // in all, and the fourth finds no further step and takes nothing.
  for (const Case& c : {Case{25, 1, 1, 5, "LEVEL 2/4"}, Case{70, 2, 2, 10, "LEVEL 3/4"},
                        Case{10, 1, 0, 10, "LEVEL 1/4"}, Case{200, 4, 3, 60, "LEVEL 4/4"}}) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.presses) + " presses");
    HoldCoins(c.coins);
    // The store carries over between cases, so the steps bought in the one before are removed.
    engine::PreferenceStore::Open(play.options.prefs)->DeleteKey("shop.HandRefill.Upgrades");
    nlohmann::json steps = nlohmann::json::array();
    steps.push_back(Click(50, "Shop Tab Button"));
    // Presses are 10 frames apart; four of them fall at 70, 80, 90 and 100, all before the reading
    // at 120.
    for (int press = 0; press < c.presses; ++press)
      steps.push_back(Click(70 + 10 * press, "Hand Refill Card"));
    const Shown shown = Play(steps, {120}).at(0);
    EXPECT_EQ(shown.step, c.shown);
    EXPECT_EQ(shown.label, std::nullopt) << "the skins tab is hidden";
    const auto store = engine::PreferenceStore::Open(play.options.prefs);
    EXPECT_EQ(store->GetInt("shop.HandRefill.Upgrades", 0), c.step);
    EXPECT_EQ(store->GetInt("Currency.Coins", 0), c.coinsLeft);
  }
}

}  // namespace
}  // namespace flockguard::test::skins_popup_play_test
