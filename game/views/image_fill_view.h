#pragma once

#include "engine/core/ref.h"
#include "game/views/directional_float_view.h"

namespace engine {
class Image;
}

namespace flockguard {

// Shows the value as the fill of an image; a full image hides the view instead of telling the
// callbacks.
class ImageFillView : public DirectionalFloatView {
  FG_REFLECTED(ImageFillView, DirectionalFloatView)

 public:
  void Awake() override;
  void Clear() override;

  engine::Ref<engine::Image> fillingImage;

 protected:
  // Makes the image a filled one; kinds of fill add their method.
  virtual void PrepareImage(engine::Image& image);
  void InternalSetValue(float value) override;
  void OnValueChanged(float value) override;
};

}  // namespace flockguard
