#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace flockguard {

// A quest's progress as "3/10" and a fill; once reached, the completed text and marker.
class QuestProgressBar final : public engine::Behaviour {
  FG_REFLECTED(QuestProgressBar, engine::Behaviour)

 public:
  void UpdateView(int currentValue, int targetValue);

 private:
  engine::Ref<engine::Text> progressText_;
  std::string progressTextFormat_ = "{0}/{1}";
  std::string completedText_ = "Collect!";
  engine::Ref<engine::GameObject> completed_;
  engine::Ref<engine::Image> filling_;
};

}  // namespace flockguard
