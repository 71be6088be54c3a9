/*
 * Checks that SkinVariant turns its object on or off by comparing its attached skin with the
 * selected one, at the start and on each later change.
 */
#include "game/skins/skin_variant.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "skins_fixture.h"

namespace flockguard::test {
namespace {

using SkinVariantTest = SkinsTest;

TEST_F(SkinVariantTest, AnObjectIsActiveExactlyWhileItsSkinIsSelected) {
  engine::World world;
  engine::GameObject& cap = engine::GameObject::Create("Cap");
  cap.AddComponent<SkinVariant>().attachedSkin = Skin("Cap");
  engine::GameObject& crown = engine::GameObject::Create("Crown");
  crown.AddComponent<SkinVariant>().attachedSkin = Skin("Crown");
  world.Step(1.0 / 60);
  EXPECT_FALSE(cap.activeSelf());
  EXPECT_TRUE(crown.activeSelf());  // the start skin

  // No world step follows, so the change event itself must switch both objects, and the inactive
  // cap still has to hear it.
  SkinsManager::SetSelectedSkinIndex(1);
  EXPECT_TRUE(cap.activeSelf());
  EXPECT_FALSE(crown.activeSelf());

  // Destroyed, it no longer listens.
  world.DestroyImmediate(&cap);
  SkinsManager::SetSelectedSkinIndex(2);
  EXPECT_TRUE(crown.activeSelf());
  EXPECT_EQ(SkinsManager::SelectedSkinChange().size(), 1u);
}

}  // namespace
}  // namespace flockguard::test
