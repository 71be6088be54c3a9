/*
 * Slides a strip of pages by moving the content's anchored x, where page n is shown at -n times
 * the page width. A drag moves the content directly and records samples; its end picks a target
 * from speed or position and hands it to GoToPage, and Update then carries out the glide. Dragging
 * and gliding exclude each other: starting a drag stops the glide, and GoToPage ends the drag. The
 * current page changes when a glide starts, not when it lands.
 */
#include "engine/ui/horizontal_page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The fling speed is measured over this much of the drag's end.
constexpr double kSpeedWindow = 0.1;

// Fast at first, slow at the end: halfway through the time, 0.875 of the distance is covered.
float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

}  // namespace

FG_DEFINE_TYPE(HorizontalPageView) {
  type.Field("content", &HorizontalPageView::content)
      .Field("flingSpeed", &HorizontalPageView::flingSpeed)
      .Field("snapDuration", &HorizontalPageView::snapDuration)
      .Field("onPageChanged", &HorizontalPageView::onPageChanged)
      .Method("NextPage", &HorizontalPageView::NextPage)
      .Method("PreviousPage", &HorizontalPageView::PreviousPage);
}

float HorizontalPageView::PageWidth() const {
  const auto* own = gameObject().GetComponent<RectTransform>();
  return own != nullptr ? own->rect().width : 0;
}

float HorizontalPageView::ContentX() const {
  const RectTransform* moved = content.get();
  return moved != nullptr ? moved->anchoredPosition.x : 0;
}

void HorizontalPageView::SetContentX(float x) {
  if (RectTransform* moved = content.get()) moved->anchoredPosition.x = x;
}

void HorizontalPageView::SetPages(const std::vector<Ref<RectTransform>>& pages) {
  pages_ = pages;
  const auto* own = gameObject().GetComponent<RectTransform>();
  const Vector2 size = own != nullptr ? own->rect().size() : Vector2(0, 0);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    RectTransform* page = pages_[i].get();
    // A null page is skipped but keeps its slot, so the pages after it do not shift.
    if (page == nullptr) continue;
    page->anchorMin = page->anchorMax = page->pivot = {0.5f, 0.5f};
    page->sizeDelta = size;
    page->anchoredPosition = {static_cast<float>(i) * size.x, 0};
  }
  // Clamps the old index to the new list: page 4 with only two pages left becomes page 1, and
  // listeners are told.
  GoToPage(currentPage_, false);
}

void HorizontalPageView::GoToPage(int page, bool animate) {
  const int last = std::max(PageCount() - 1, 0);
  // With no pages the target is 0.
  const int target = std::clamp(page, 0, last);
  dragging_ = false;
  if (animate) {
    gliding_ = true;
    glideFrom_ = ContentX();
    glideTo_ = PageX(target);
    glideElapsed_ = 0;
  } else {
    gliding_ = false;
    SetContentX(PageX(target));
  }
  // Last, so that a listener calling GoToPage in turn finds the state complete and its own request
  // stands.
  SetCurrentPage(target);
}

void HorizontalPageView::SetCurrentPage(int page) {
  if (page == currentPage_) return;
  currentPage_ = page;
  onPageChanged.Invoke(Argument(page));
}

void HorizontalPageView::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  gliding_ = false;
  dragStartPage_ = currentPage_;
  samples_.clear();
  samples_.push_back({Time::unscaledTime(), ContentX()});
}

void HorizontalPageView::OnDrag(const PointerEventData& event) {
  if (!dragging_) return;
  const auto* own = gameObject().GetComponent<RectTransform>();
  const float pixels = own != nullptr ? own->pixelsPerUnit() : 1;
  // The delta is in screen pixels and the content in canvas units: 30 pixels at 2 pixels per unit
  // move it by 15.
  float x = ContentX() + event.delta.x / (pixels > 0 ? pixels : 1);
  // Beyond the first and the last page the content follows at half the pointer's pace.
  const float lowest = PageX(std::max(PageCount() - 1, 0));
  // With three pages of width 400 the lowest x is -800: from -790, a move of -30 would reach -820,
  // so only half is applied, giving -805.
  if (x > 0 || x < lowest) x = ContentX() + (x - ContentX()) / 2;
  SetContentX(x);
  const double now = Time::unscaledTime();
  samples_.push_back({now, x});
  // At least two samples stay, however old, so that a speed can still be measured.
  while (samples_.size() > 2 && now - samples_.front().time > kSpeedWindow)
    samples_.pop_front();
}

void HorizontalPageView::OnEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  float speed = 0;
  if (samples_.size() >= 2) {
    const double span = samples_.back().time - samples_.front().time;
    if (span > 0) speed = static_cast<float>((samples_.back().x - samples_.front().x) / span);
  }
  const float width = PageWidth();
  // A fling counts from the page where the drag began, so it turns one page at most, however far
  // the content was pulled. GoToPage clamps a step past either end.
  int target = dragStartPage_;
  if (std::abs(speed) >= flingSpeed) {
    // The content moving left shows the next page.
    target = dragStartPage_ + (speed < 0 ? 1 : -1);
  } else if (width > 0) {
    // Content at -620 with width 400 gives 1.55, which rounds to page 2.
    target = static_cast<int>(std::lround(-ContentX() / width));
  }
  GoToPage(target, true);
}

void HorizontalPageView::Update() {
  if (!gliding_) return;
  glideElapsed_ += Time::unscaledDeltaTime();
  // A snapDuration of 0 or less lands on the next update and avoids the division.
  const float t = snapDuration > 0 ? static_cast<float>(glideElapsed_ / snapDuration) : 1;
  if (t >= 1) {
    gliding_ = false;
    SetContentX(glideTo_);
    return;
  }
  SetContentX(glideFrom_ + (glideTo_ - glideFrom_) * EaseOutCubic(t));
}

}  // namespace engine
