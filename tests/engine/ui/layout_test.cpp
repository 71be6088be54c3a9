#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/screen_draw_list.h"
#include "engine/ui/horizontal_layout_group.h"
#include "tests/support/engine/ui_fixture.h"

namespace engine {
namespace {

using LayoutTest = test::UiTest;

TEST_F(LayoutTest, CanvasScalerMatchesWidthHeightOrBetween) {
  CanvasScaler scaler;
  struct Case {
    Vector2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {{{540, 960}, 0, 0.5f},
                        {{540, 960}, 1, 0.5f},
                        {{1080, 1080}, 0, 1.0f},
                        {{1080, 1080}, 1, 0.5625f},
                        {{1080, 1080}, 0.5f, 0.75f}};
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << " " << c.match;
  }
}

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheScreenRectangle) {
  // Canvas units are half a pixel here.
  GameObject& corner = Element("Corner", {20, -40}, {200, 100});
  auto& rect = *corner.GetComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {0, 1};  // top-left
  rect.pivot = {0, 1};
  Rect r = rect.worldRect();
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.yMax(), 960 - 20);
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 50);

  // Stretched over the parent with a 10-unit margin.
  GameObject& inner = Element("Inner", {0, 0}, {-20, -20}, &corner.transform());
  auto& innerRect = *inner.GetComponent<RectTransform>();
  innerRect.anchorMin = {0, 0};
  innerRect.anchorMax = {1, 1};
  r = innerRect.worldRect();
  EXPECT_FLOAT_EQ(r.x, 15);
  EXPECT_FLOAT_EQ(r.width, 90);
  EXPECT_FLOAT_EQ(innerRect.rect().width, 180);  // in canvas units

  // Scaling the parent about its pivot scales the child too.
  corner.transform().set_localScale({2, 2, 1});
  r = innerRect.worldRect();
  EXPECT_FLOAT_EQ(r.width, 180);
  EXPECT_FLOAT_EQ(r.x, 10 + 10);
}

TEST_F(LayoutTest, AHorizontalGroupCentresItsActiveChildrenInARowInChildOrder) {
  GameObject& bar = Element("Bar", {0, -800}, {1000, 200});
  auto& group = bar.AddComponent<HorizontalLayoutGroup>();
  group.spacing = 20;
  GameObject& a = Element("A", {300, 300}, {100, 100}, &bar.transform());
  GameObject& hidden = Element("Hidden", {0, 0}, {500, 100}, &bar.transform());
  hidden.SetActive(false);
  GameObject& b = Element("B", {0, 0}, {200, 100}, &bar.transform());
  b.GetComponent<RectTransform>()->pivot = {0, 0.5f};
  Step();
  // Row of 100 + 20 + 200 = 320 units centred on the bar: A's centre at -110, B's left at -40.
  EXPECT_EQ(a.GetComponent<RectTransform>()->anchoredPosition, Vector2(-110, 0));
  EXPECT_EQ(b.GetComponent<RectTransform>()->anchoredPosition, Vector2(-40, 0));

  // A child added last goes to the end, and the row is centred again.
  GameObject& c = Element("C", {0, 0}, {100, 100}, &bar.transform());
  Step();
  EXPECT_EQ(a.GetComponent<RectTransform>()->anchoredPosition, Vector2(-170, 0));
  EXPECT_EQ(c.GetComponent<RectTransform>()->anchoredPosition, Vector2(170, 0));
}

// The area covered by a filled image's triangles, as a fraction of its rectangle, and where
// their weight lies.
struct Coverage {
  float fraction = 0;
  Vector2 centroid{0, 0};
};

Coverage Measure(const Image& image) {
  ScreenDrawList list;
  image.Populate(list);
  const Rect r = image.screenRect();
  Coverage c;
  float total = 0;
  for (std::size_t i = 0; i + 2 < list.indices().size(); i += 3) {
    const Vector2 a = list.vertices()[list.indices()[i]].position;
    const Vector2 b = list.vertices()[list.indices()[i + 1]].position;
    const Vector2 d = list.vertices()[list.indices()[i + 2]].position;
    const float area = std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
    total += area;
    c.centroid += (a + b + d) / 3.0f * area;
  }
  c.fraction = total / (r.width * r.height);
  if (total > 0) c.centroid = (c.centroid / total - r.min()) / r.size();
  return c;
}

TEST_F(LayoutTest, FilledImagesCoverTheirFillAmount) {
  GameObject& object = Element("Dial", {0, 0}, {400, 400});
  auto& image = object.AddComponent<Image>();
  image.type = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float fraction;
    Vector2 side;  // which way the covered part leans from the middle (signs only)
  };
  const Case cases[] = {
      {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},  // from the bottom towards the left
      {FillMethod::Radial360, 0, false, 0.25f, 0.25f, {1, -1}},
      {FillMethod::Radial360, 2, true, 0.5f, 0.5f, {1, 0}},  // from the top over the right
      {FillMethod::Radial360, 1, true, 0.75f, 0.75f, {0, 0}},
      {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},  // left half of the upper arc
      {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},   // above the diagonal
      {FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {1, 0}},
      {FillMethod::Vertical, 0, true, 0.6f, 0.6f, {0, -1}},
      {FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const Coverage got = Measure(image);
    const std::string what = std::string(EnumName(c.method)) + " origin " +
                             std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    EXPECT_NEAR(got.fraction, c.fraction, 2e-3f) << what;
    for (int axis = 0; axis < 2; ++axis) {
      if (c.side[axis] == 0) continue;
      EXPECT_GT((got.centroid[axis] - 0.5f) * c.side[axis], 0.05f) << what << " axis " << axis;
    }
  }
}

}  // namespace
}  // namespace engine
