#pragma once

#include <deque>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RectTransform;

// Pages side by side in `content`, one page the width of this object's rectangle, moved by
// horizontal drags. When a drag ends the view glides to a page: the next or previous one after a
// fling, else the page nearest to where the drag left it. It runs on unscaled time, so it moves
// while the game is frozen under a popup. onPageChanged receives the new page (an int argument).
class HorizontalPageView final : public Behaviour,
                                 public IBeginDragHandler,
                                 public IDragHandler,
                                 public IEndDragHandler {
  FG_REFLECTED(HorizontalPageView, Behaviour)

 public:
  Ref<RectTransform> content;
  // Canvas units a second at the end of a drag from which it turns the page whatever the
  // distance.
  float flingSpeed = 900;
  float snapDuration = 0.25f;
  CallbackList onPageChanged;

  // Lays the pages out in `content`, in order, and keeps the current page when it still exists.
  void SetPages(const std::vector<Ref<RectTransform>>& pages);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  int CurrentPage() const { return currentPage_; }
  // Clamped to the pages; `animate` false jumps there at once.
  void GoToPage(int page, bool animate);
  void NextPage() { GoToPage(currentPage_ + 1, true); }
  void PreviousPage() { GoToPage(currentPage_ - 1, true); }
  bool IsMoving() const { return gliding_ || dragging_; }

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void Update() override;

 private:
  struct DragSample {
    double time;
    float x;
  };
  float PageWidth() const;
  float ContentX() const;
  void SetContentX(float x);
  float PageX(int page) const { return -static_cast<float>(page) * PageWidth(); }
  void SetCurrentPage(int page);

  std::vector<Ref<RectTransform>> pages_;
  int currentPage_ = 0;
  bool dragging_ = false;
  int dragStartPage_ = 0;
  std::deque<DragSample> samples_;  // the content's recent positions, for the fling speed
  bool gliding_ = false;
  float glideFrom_ = 0;
  float glideTo_ = 0;
  double glideElapsed_ = 0;
};

}  // namespace engine
