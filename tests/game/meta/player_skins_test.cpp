/*
 * Checks how the character's look is chosen, stored, shown and locked. The fixture builds a
 * dresser with three looks; the first frame matches the stored skin ID to a position in its list,
 * and later calls move that position, wrapping at the ends. Choosing a look stores its ID and
 * shows its part, unless the look is locked.
 */
#include "game/skins/player_skins.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/meta/global_parameters.h"
#include "game/persistence/save_system.h"
#include "meta_fixture.h"

namespace flockguard::test {
namespace {

// A dresser with looks of IDs 10, 11 and 12, each one part with a material of its own colour;
// every part is listed to be hidden when the look changes.
class PlayerSkinsTest : public MetaTest {
 protected:
  // The character stays inactive until all three looks are listed, so the dresser does not start
  // with an empty list. Callers must still step the world once before the stored look is found.
  PlayerSkins& MakeDresser() {
    engine::GameObject& character = engine::GameObject::Create("Walker");
    character.SetActive(false);
    auto& dresser = character.AddComponent<PlayerSkins>();
    for (int id : {10, 11, 12}) {
      engine::GameObject& part = engine::GameObject::Create("Look " + std::to_string(id));
      part.transform().SetParent(&character.transform());
      part.SetActive(false);
      auto& renderer = part.AddComponent<engine::MeshRenderer>();
      auto material = std::make_shared<engine::Material>();
      // IDs 10, 11 and 12 give reds of 0.1, 0.2 and 0.3, so a look can be told by its colour.
      material->color = engine::Color(0.1f * static_cast<float>(id - 9), 0, 0, 1);
      SkinContainer container;
      container.ID = id;
      container.skinPack.push_back({&part, &renderer, material});
      dresser.containers.push_back(container);
      dresser.allDeactivateObjects.emplace_back(&part);
      parts.push_back(&part);
    }
    character.SetActive(true);
    return dresser;
  }
  // Visibility of the parts in the order they were made, which for a single dresser is the order
  // of IDs 10, 11, 12.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const engine::GameObject* part : parts)
      shown.push_back(part->activeSelf());
    return shown;
  }

  engine::World world;
  std::vector<engine::GameObject*> parts;
};

struct StartCase {
  const char* stored;  // null: nothing stored
  int selectedIndex;
  int storedAfter;
};

TEST_F(PlayerSkinsTest, TheFirstFrameFindsTheStoredLookOrStoresTheFirst) {
  // ID 11 is found at position 1. ID 99 belongs to no look, so position 0 is taken and its ID, 10,
  // replaces the 99 in the store; an empty store ends the same way.
  const StartCase cases[] = {{"11", 1, 11}, {"12", 2, 12}, {"99", 0, 10}, {nullptr, 0, 10}};
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(nothing)");
    // Each case leaves an ID behind, so the store is emptied first; otherwise the last case would
    // not start with nothing stored.
    SaveSystem::DeleteAll();
    if (c.stored != nullptr) GlobalParameters::SetSkinID(std::stoi(c.stored));
    PlayerSkins& dresser = MakeDresser();
    world.Step(1.0 / 60);
    EXPECT_EQ(dresser.selectedIndex, c.selectedIndex);
    EXPECT_EQ(GlobalParameters::SkinID(), c.storedAfter);
    // The dressers of earlier cases still exist in the same world, so the newest must be the one
    // returned.
    EXPECT_EQ(PlayerSkins::Instance(), &dresser);
  }
}

TEST_F(PlayerSkinsTest, NextAndPreviousWrapAtBothEnds) {
  GlobalParameters::SetSkinID(11);
  PlayerSkins& dresser = MakeDresser();
  world.Step(1.0 / 60);
  // From position 1: next, next, previous, previous, previous.
  const std::vector<int> expected = {2, 0, 2, 1, 0};
  std::vector<int> visited;
  // The position runs 1, 2, then 0 past the end, back to 2 below the start, then 1 and 0.
  dresser.NextSkin();
  visited.push_back(dresser.selectedIndex);
  dresser.NextSkin();
  visited.push_back(dresser.selectedIndex);
  for (int i = 0; i < 3; ++i) {
    dresser.PreviousSkin();
    visited.push_back(dresser.selectedIndex);
  }
  EXPECT_EQ(visited, expected);
}

TEST_F(PlayerSkinsTest, AnUnlockedLookIsChosenAndShownALockedOneKeepsTheChosenLook) {
  PlayerSkins& dresser = MakeDresser();
  // Nothing is stored for this look's lock, so its start value applies and look 11 counts as
  // locked.
  dresser.containers[1].isStartLocked = true;
  world.Step(1.0 / 60);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));  // nothing shown at start

  dresser.UpdateSelected();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  dresser.NextSkin();  // the locked look 11: the character keeps wearing 10
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(GlobalParameters::SkinID(), 10);
  // The position did move onto the locked look, though the stored ID stayed at 10: one step from
  // there reaches 12, while a step from 10 would have reached 11 again.
  dresser.NextSkin();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(GlobalParameters::SkinID(), 12);

  // Each showing gives the part a copy of its material, never the asset itself.
  const auto& renderer = *parts[2]->GetComponent<engine::MeshRenderer>();
  const auto& asset = dresser.containers[2].skinPack[0].material;
  // Compares pointers, then colours: a different material object with the same red. Changing the
  // worn material therefore leaves the look's own material as it was.
  EXPECT_NE(renderer.sharedMaterial(), asset);
  EXPECT_EQ(renderer.sharedMaterial()->color, asset->color);
}

TEST_F(PlayerSkinsTest, TheLockFlagReadsItsStartValueUntilStored) {
  SkinContainer container;
  container.ID = 3;
  container.isStartLocked = true;
  EXPECT_TRUE(container.isLocked());
  container.set_isLocked(false);
  // The flag is stored as the text "False", and from then on it outweighs the start value.
  EXPECT_EQ(store->GetString("SKIN_LOCKED_3"), "False");
  EXPECT_FALSE(container.isLocked());
  // A damaged flag gives the start value and a warning instead of an error.
  store->SetString("SKIN_LOCKED_3", "maybe");
  EXPECT_TRUE(container.isLocked());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SKIN_LOCKED_3"));
}

}  // namespace
}  // namespace flockguard::test
