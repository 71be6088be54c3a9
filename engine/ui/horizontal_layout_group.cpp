/*
 * Places active children that have a RectTransform in a centred row, overwriting their anchors and
 * positions but not their sizes or pivots.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <vector>

#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FG_DEFINE_TYPE(HorizontalLayoutGroup) {
  type.Field("spacing", &HorizontalLayoutGroup::spacing);
}

void HorizontalLayoutGroup::Arrange() {
  std::vector<RectTransform*> row;
  const Transform& self = transform();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.GetChild(i).gameObject();
    if (!child.activeSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) row.push_back(rect);
  }
  if (row.empty()) return;
  float width = spacing * static_cast<float>(row.size() - 1);
  for (const RectTransform* rect : row)
    width += rect->sizeDelta.x;
  // Widths 100 and 50 with spacing 10 total 160, so the row starts at -80; with centred pivots the
  // children land at -30 and 55.
  float left = -width / 2;
  for (RectTransform* rect : row) {
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {left + rect->sizeDelta.x * rect->pivot.x, 0};
    left += rect->sizeDelta.x + spacing;
  }
}

}  // namespace engine
