/*
 * Scales a bar along x in proportion to points out of a maximum, and switches the bar and its
 * background on and off. Start records the bar's scale before it draws, and each update multiplies
 * that record rather than the current scale, so repeated updates don't compound.
 */
#include "game/views/progressbar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/reflect/type_builder.h"

namespace flockguard {

FG_DEFINE_TYPE(Progressbar) {
  type.Field("bar", &Progressbar::bar_)
      .Field("barBg", &Progressbar::barBg_)
      .Field("maxPoints", &Progressbar::maxPoints_)
      .Field("curPoints", &Progressbar::curPoints_)
      .Field("initBarScale", &Progressbar::initBarScale_)
      .Method("UpdateProgressbar", &Progressbar::UpdateProgressbar);
}

void Progressbar::Start() {
  if (bar_) initBarScale_ = bar_->transform().localScale();
  // The designer's points are drawn from the first frame on, -1 meaning full.
  if (maxPoints_ > 0) UpdateProgressbar(curPoints_ == -1 ? maxPoints_ : curPoints_);
}

void Progressbar::SetupProgressbar(float max, float cur) {
  if (max == maxPoints_) return;
  maxPoints_ = max;
  if (cur == -1) cur = max;
  curPoints_ = cur;
  UpdateProgressbar(cur);
}

void Progressbar::UpdateProgressbar(float points) {
  if (barBg_) barBg_->SetActive(points > 0);
  // Without a maximum there is nothing to divide by; the background has already been switched by
  // then.
  if (maxPoints_ == 0) return;
  curPoints_ = points;
  if (!bar_) return;
  // Here -1 hides the bar; Start and SetupProgressbar turn their own -1 into the maximum before
  // calling.
  bar_->SetActive(points != 0 && points != -1);
  // 30 points out of 120 give 30 * 100 / 120 / 100 = 0.25, a quarter of the initial width.
  const float ratio = points * 100 / maxPoints_ / 100;
  // An empty bar keeps a sliver of its width.
  const float x = initBarScale_.x * (ratio == 0 ? 0.1f : ratio);
  if (x > 0) {
    engine::Transform& transform = bar_->transform();
    const engine::Vector3 scale = transform.localScale();
    transform.set_localScale({x, scale.y, scale.z});
  }
}

}  // namespace flockguard
