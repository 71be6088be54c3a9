// The list of enabled renderers: it keeps the order of enabling through any removals, since
// drawing, visibility callbacks and the first camera and light go by it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_registry.h"
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

class RendererList : public WorldTest {
 protected:
  // `count` objects with a renderer each, enabled in order.
  void Make(int count) {
    for (int i = 0; i < count; ++i) {
      GameObject& object = world.CreateGameObject("R" + std::to_string(renderers.size()));
      renderers.push_back(&object.AddComponent<MeshRenderer>());
    }
  }
  GameObject& Object(int i) const { return renderers[static_cast<std::size_t>(i)]->gameObject(); }
  // The listed renderers as indices into `renderers`.
  std::vector<int> Listed() const {
    std::vector<int> listed;
    for (const Renderer* renderer : RenderRegistry::renderers().Live()) {
      for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (renderers[i] == renderer) listed.push_back(static_cast<int>(i));
      }
    }
    return listed;
  }

  std::vector<Renderer*> renderers;
};

TEST_F(RendererList, KeepsTheOrderOfEnablingThroughRemovals) {
  Make(6);
  Object(1).SetActive(false);
  Object(3).SetActive(false);
  EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 4, 5}));
  Object(1).SetActive(true);
  EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 4, 5, 1})) << "enabled again, it comes last";
  world.DestroyImmediate(&Object(0));
  renderers[0] = nullptr;
  EXPECT_EQ(Listed(), (std::vector<int>{2, 4, 5, 1}));
}

TEST_F(RendererList, ManyRemovalsBetweenWalksLeaveTheRestInOrder) {
  // Enough removals for the list to close its holes on its own, several times over.
  Make(1000);
  std::vector<int> expected;
  for (int i = 0; i < 1000; ++i) {
    if (i < 600 || (i >= 700 && i < 800)) {
      Object(i).SetActive(false);
    } else {
      expected.push_back(i);
    }
  }
  EXPECT_EQ(Listed(), expected);
  for (int i = 0; i < 600; i += 2)
    Object(i).SetActive(true);
  for (int i = 0; i < 600; i += 2)
    expected.push_back(i);
  EXPECT_EQ(Listed(), expected);
}

TEST_F(RendererList, HandlesAreAppendedInTheListsOrderAfterWhatTheBufferHolds) {
  Make(4);
  Object(1).SetActive(false);
  std::vector<Ref<Renderer>> buffer{Ref<Renderer>(renderers[1])};
  RenderRegistry::renderers().AppendLive(buffer);
  std::vector<Renderer*> held;
  for (const Ref<Renderer>& ref : buffer)
    held.push_back(ref.get());
  EXPECT_EQ(held, (std::vector<Renderer*>{renderers[1], renderers[0], renderers[2], renderers[3]}));
  world.DestroyImmediate(&Object(2));
  EXPECT_EQ(buffer[2].get(), nullptr) << "a handle reads the renderer's end";
}

TEST_F(RendererList, RenderersOfAWorldTornDownWithoutCallbacksAreDropped) {
  Make(2);
  {
    World other;
    other.CreateGameObject("Elsewhere").AddComponent<MeshRenderer>();
    EXPECT_EQ(RenderRegistry::renderers().Live().size(), 3u);
  }
  EXPECT_EQ(Listed(), (std::vector<int>{0, 1}));
  Object(0).SetActive(false);
  EXPECT_EQ(Listed(), (std::vector<int>{1}));
}

}  // namespace
}  // namespace engine::test
