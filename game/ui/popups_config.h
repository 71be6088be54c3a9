#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/object_config.h"

namespace engine {
class Template;
}

namespace flockguard {

// The templates of every popup and of the darkening background laid under each of them.
class PopupsConfig final : public ObjectConfig<PopupsConfig> {
  FG_REFLECTED(PopupsConfig, ObjectConfig<PopupsConfig>)

 public:
  // The first template whose root carries a component of class T (or of a subclass). Throws
  // std::invalid_argument "Popup With Type flockguard::<T> not exist in config" when none does.
  template <typename T>
  std::shared_ptr<engine::Template> GetPopup() const {
    return FindByType(T::StaticType());
  }
  // The template whose root object is named `popupName`; null when its root carries no
  // component of class T. Throws std::invalid_argument "Popup With Name <popupName> not exist
  // in config" when no template has that name.
  template <typename T>
  std::shared_ptr<engine::Template> GetPopup(std::string_view popupName) const {
    return FindByName(popupName, T::StaticType());
  }

  // In lookup order.
  std::vector<std::shared_ptr<engine::Template>> popups;
  std::shared_ptr<engine::Template> popupsBackground;

 private:
  std::shared_ptr<engine::Template> FindByType(const engine::TypeInfo& type) const;
  std::shared_ptr<engine::Template> FindByName(std::string_view popupName,
                                               const engine::TypeInfo& type) const;
};

}  // namespace flockguard
