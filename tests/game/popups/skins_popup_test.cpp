/*
 * Checks how the skins popup divides skins into pages, and that reading its fields refuses a page
 * size below one. The arithmetic is tested on bare components, with no level loaded or popup
 * opened.
 */
#include "game/popups/skins_popup.h"

#include <string>
#include <vector>

#include "engine/reflect/json.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/read_context.h"
#include "game_popup_fixture.h"

namespace flockguard::test {
namespace {

using SkinsPopupTest = GamePopupTest;

TEST_F(SkinsPopupTest, SkinsFillPagesInOrderWithThePartLastPage) {
  struct Case {
    int perPage;
    int skins;
    int pages;
    int pageOfLast;
  };
  // With 4 to a page, 10 skins fill 4 + 4 + 2, so 3 pages, and the last skin, index 9, is on page
  // 2, counted from 0. Exactly 8 skins must not add an empty third page.
  for (const Case& c : {Case{4, 10, 3, 2}, Case{4, 8, 2, 1}, Case{4, 1, 1, 0}, Case{4, 0, 0, 0},
                        Case{1, 3, 3, 2}}) {
    SCOPED_TRACE(std::to_string(c.skins) + " skins at " + std::to_string(c.perPage));
    auto& popup = world.CreateGameObject("Skins").AddComponent<SkinsPopup>();
    popup.skinsCountInPage = c.perPage;
    EXPECT_EQ(popup.PageCount(c.skins), c.pages);
    // With no skins there is no last index to ask about.
    if (c.skins > 0) {
      EXPECT_EQ(popup.PageOf(c.skins - 1), c.pageOfLast);
    }
  }
}

TEST_F(SkinsPopupTest, APageOfNoSkinsIsRefusedWhenItIsRead) {
  for (const char* json : {R"({"_skinsCountInPage": 0})", R"({"_skinsCountInPage": -2})"}) {
    SCOPED_TRACE(json);
    auto& popup = world.CreateGameObject("Skins").AddComponent<SkinsPopup>();
    engine::ReadContext context("skins_popup.json");
    engine::ReadFields(popup, engine::ParseJson(json, "skins_popup.json").value.value(), context);
    EXPECT_EQ(context.errors(),
              std::vector<std::string>{"skins_popup.json: /: a skins page must hold at least one "
                                       "skin: set \"_skinsCountInPage\" above 0"});
  }
}

}  // namespace
}  // namespace flockguard::test
