// A current value against its limit, and the older progress bar.
#include <string>

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/text.h"
#include "game/views/progressbar.h"
#include "game/views/range_text_view.h"
#include "views_fixture.h"

namespace flockguard::test {
namespace {

// Both of the view's callback lists are wired to a Tally on an object of their own, so the calls
// to each can be counted apart. The JSON names Tally by its type name, so the class can be defined
// further down.
class RangeViews : public ViewsTest {
 protected:
  // A range text view whose callback lists set the texts of "Changed" and "Limit".
  RangeTextView& Make(const std::string& fields = "") {
    // `fields` is placed after "_events" and gets its comma here, so callers pass it without one.
    made = &Build(R"([{"id": "view", "name": "View", "components": [{"type": "Text"},
        {"type": "RangeTextView", "fields": {"_textComponent": {"$ref": "view"},
          "_events": {
            "_onValueChanged": [{"target": {"$ref": "changed"}, "method": "Tick"}],
            "_onLimitReached": [{"target": {"$ref": "limit"}, "method": "Tick"}]})" +
                  (fields.empty() ? "" : ", " + fields) + R"(}}]},
      {"id": "changed", "name": "Changed", "parent": "view", "components": [{"type": "Tally"}]},
      {"id": "limit", "name": "Limit", "parent": "view", "components": [{"type": "Tally"}]}])");
    return Get<RangeTextView>(*made);
  }

  engine::GameObject* made = nullptr;
};

}  // namespace

// Counts the designer-wired calls it gets.
class Tally final : public engine::Behaviour {
  FG_REFLECTED(Tally, engine::Behaviour)

 public:
  void Tick() { ++count; }
  // Not reset between calls, so expected values are running totals.
  int count = 0;
};

FG_DEFINE_TYPE(Tally) {
  // Makes the method known by name, which is how the "method": "Tick" entries in the JSON reach
  // it.
  type.Method("Tick", &Tally::Tick);
}

namespace {

TEST_F(RangeViews, EveryPairIsShownAndToldAndOneAtTheLimitAlsoReachesIt) {
  RangeTextView& view = Make();
  // The rows share one view and the last two numbers are totals so far, so the rows cannot be
  // reordered. The limit counts as reached from equality on: 10/10 is the first time, 12/10 the
  // second, and 0/0 the third.
  const struct {
    int current;
    int limit;
    const char* shown;
    int changed;
    int reached;
  } cases[] = {
      {3, 10, "3/10", 1, 0},   {9, 10, "9/10", 2, 0}, {10, 10, "10/10", 3, 1},
      {12, 10, "12/10", 4, 2}, {0, 0, "0/0", 5, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    view.SetValues(c.current, c.limit);
    EXPECT_EQ(Get<engine::Text>(*made).text, c.shown);
    EXPECT_EQ(Get<Tally>(*made, "Changed").count, c.changed);
    EXPECT_EQ(Get<Tally>(*made, "Limit").count, c.reached);
  }
}

TEST_F(RangeViews, TheSeparatorIsTheDesigners) {
  // The separator is used as given, so the spaces around "of" have to be part of it.
  Make(R"("_separator": " of ")").SetValues(3, 10);
  EXPECT_EQ(Get<engine::Text>(*made).text, "3 of 10");
}

class ProgressbarTest : public ViewsTest {
 protected:
  // A bar of scale x 2 over its background, with `fields`.
  Progressbar& Make(const std::string& fields) {
    // `fields` follows a comma that is already written, so it must not be empty.
    made = &Build(R"([{"id": "root", "name": "Progress", "components": [{"type": "Progressbar",
        "fields": {"bar": {"$ref": "bar"}, "barBg": {"$ref": "bg"}, )" +
                  fields + R"(}}]},
      {"id": "bg", "name": "Background", "parent": "root"},
      {"id": "bar", "name": "Bar", "parent": "root", "transform": {"scale": [2, 3, 4]}}])");
    // The first frame draws the points from the JSON. It has to be over before a test sets its
    // own, or it would be mixed up with what the test checks.
    Step();  // its first frame
    return Get<Progressbar>(*made);
  }
  engine::GameObject& Part(const char* name) const {
    return made->transform().Find(name)->gameObject();
  }
  float BarX() const { return Part("Bar").transform().localScale().x; }

  engine::GameObject* made = nullptr;
};

TEST_F(ProgressbarTest, TheBarScalesWithThePointsAndKeepsASliverWhenEmpty) {
  Progressbar& bar = Make(R"("maxPoints": 200, "curPoints": 200)");
  // One bar goes through the rows in order, so the last x of 3 is what the 300 row left behind.
  // The scale is points / 200 times the original 2: the floor gives 0.1 * 2 = 0.2, and 300 points
  // give 1.5 * 2 = 3, with no cap at the maximum.
  const struct {
    float points;
    float x;
    bool barShown;
    bool backgroundShown;
  } cases[] = {
      {50, 0.5f, true, true},   // 50 of 200 is a quarter of x 2
      {0, 0.2f, false, false},  // the 0.1 floor
      {200, 2, true, true},    {300, 3, true, true},
      {-1, 3, false, false},  // no scale below zero: x stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    bar.UpdateProgressbar(c.points);
    EXPECT_FLOAT_EQ(BarX(), c.x);
    EXPECT_EQ(Part("Bar").activeSelf(), c.barShown);
    EXPECT_EQ(Part("Background").activeSelf(), c.backgroundShown);
    EXPECT_EQ(Part("Bar").transform().localScale().y, 3) << "y and z stay";
  }
}

TEST_F(ProgressbarTest, TheFirstFrameDrawsTheDesignersPointsWithMinusOneForFull) {
  // Each row needs a new bar, because the first frame comes only once. 25 of 100 gives 0.25 * 2 =
  // 0.5, -1 is drawn as full, and a maximum of 0 leaves the scale of 2 from the JSON.
  const struct {
    const char* fields;
    float x;
  } cases[] = {
      {R"("maxPoints": 100, "curPoints": 25)", 0.5f},
      {R"("maxPoints": 100, "curPoints": -1)", 2},
      {R"("maxPoints": 0, "curPoints": 5)", 2},  // nothing to draw against
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    Make(c.fields);
    EXPECT_FLOAT_EQ(BarX(), c.x);
  }
}

TEST_F(ProgressbarTest, SetupTakesANewMaximumOnly) {
  Progressbar& bar = Make(R"("maxPoints": 100, "curPoints": 100)");
  // 100 of the new 400 is a quarter, so x goes from 2 to 0.5.
  bar.SetupProgressbar(400, 100);
  EXPECT_FLOAT_EQ(BarX(), 0.5f);
  // 400 of 400 would fill the bar, so an unchanged 0.5 shows that the current points are ignored
  // along with the maximum.
  bar.SetupProgressbar(400, 400);  // the same maximum: nothing
  EXPECT_FLOAT_EQ(BarX(), 0.5f);
  bar.SetupProgressbar(50, -1);  // full
  EXPECT_FLOAT_EQ(BarX(), 2);
}

}  // namespace
}  // namespace flockguard::test
