/*
 * Checks with a counting view that BaseUI initializes as it is added to an object and disposes of
 * its subscriptions when that object is destroyed.
 */
#include "game/ui/base_ui.h"
#include "engine/reflect/type_builder.h"
#include "tests/support/ui/popup_fixture.h"

namespace flockguard::test {

// An element view that subscribes while it lives.
class CountUI final : public BaseUI<int> {
  FG_REFLECTED(CountUI, BaseUI<int>)

 public:
  // The counters are static so that they can be read after the component is gone, which is why the
  // test resets them first.
  static inline int initialized = 0;
  static inline int disposed = 0;

 protected:
  void Initialize() override {
    ++initialized;
    disposal_.Add(DisposeContainer([] { ++disposed; }));
  }
};

FG_DEFINE_TYPE(CountUI) {
  type.Field("ID", &CountUI::id).Field("Element", &CountUI::element);
}

namespace {

TEST_F(PopupTest, ABaseUIInitializesWhenMadeAndUndoesItsSubscriptionsWhenDestroyed) {
  CountUI::initialized = CountUI::disposed = 0;
  engine::GameObject& object = world.CreateGameObject("Counter");
  object.AddComponent<CountUI>();
  EXPECT_EQ(CountUI::initialized, 1);
  EXPECT_EQ(CountUI::disposed, 0);
  engine::DestroyImmediate(&object);
  EXPECT_EQ(CountUI::disposed, 1);
}

}  // namespace
}  // namespace flockguard::test
