#include "game/skins/skin_wearer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "skins_fixture.h"

namespace flockguard::test {
namespace {

// Cap wears a blue body and a hat; Crown a red body and a crown; Plain is the character as
// modelled.
class SkinWearerTest : public SkinsTest {
 protected:
  SkinWearerTest() {
    Write("materials/blue.json", R"({"$type": "Material", "name": "blue"})");
    Write("materials/red.json", R"({"$type": "Material", "name": "red"})");
    Write("materials/modelled.json", R"({"$type": "Material", "name": "modelled"})");
    Write("templates/hat.json",
          R"({"template": "Hat", "objects": [{"id": "root", "name": "Hat"}]})");
    Write("templates/crown.json",
          R"({"template": "Crown", "objects": [{"id": "root", "name": "Crown"}]})");
    Write("skins/Cap.json",
          R"({"$type": "SkinData", "BodyMaterial": {"$asset": "materials/blue.json"},
      "Accessory": {"$asset": "templates/hat.json"}})");
    Write("skins/Crown.json",
          R"({"$type": "SkinData", "BodyMaterial": {"$asset": "materials/red.json"},
      "Accessory": {"$asset": "templates/crown.json"}})");
    UseSkinsConfig(0);
  }

  // A character of a body and a head, wearing with its wearer on the root.
  SkinWearer& MakeCharacter() {
    engine::GameObject& root = engine::GameObject::Create("Character");
    engine::GameObject& bodyObject = engine::GameObject::Create("Body");
    bodyObject.transform().SetParent(&root.transform());
    head = &engine::GameObject::Create("Head");
    head->transform().SetParent(&root.transform());
    const auto modelled =
        engine::AssetDatabase::Current().Load<engine::Material>("materials/modelled.json");
    for (engine::GameObject* part : {&bodyObject, head}) {
      auto& renderer = part->AddComponent<engine::MeshRenderer>();
      renderer.set_sharedMaterial(modelled);
      renderers.emplace_back(&renderer);
    }
    // Made inactive, it wakes with its fields set, as from a template.
    root.SetActive(false);
    auto& wearer = root.AddComponent<SkinWearer>();
    wearer.body = renderers;
    wearer.accessoryAnchor = &head->transform();
    root.SetActive(true);
    return wearer;
  }

  // What the character wears: its body's material and the names of the head's children.
  std::string Worn() const {
    std::string worn = renderers[0]->sharedMaterial()->name;
    if (renderers[1]->sharedMaterial() != renderers[0]->sharedMaterial()) worn += " (head differs)";
    for (const engine::Transform* child : head->transform().children())
      worn += " + " + child->gameObject().name();
    return worn;
  }

  engine::World world;
  engine::GameObject* head = nullptr;
  std::vector<engine::Ref<engine::Renderer>> renderers;
};

TEST_F(SkinWearerTest, TheSelectedSkinIsWornFromTheFirstFrame) {
  struct Case {
    int selected;
    const char* worn;
  };
  // Plain names nothing: the character stays as modelled and gains no object.
  for (const Case& c :
       {Case{0, "modelled"}, Case{1, "blue + Hat(Clone)"}, Case{2, "red + Crown(Clone)"}}) {
    SCOPED_TRACE(c.selected);
    SkinsManager::SetSelectedSkinIndex(c.selected);
    MakeCharacter();
    world.Step(1.0 / 60);
    EXPECT_EQ(Worn(), c.worn);
    world.DestroyImmediate(&renderers[0]->gameObject().transform().parent()->gameObject());
    renderers.clear();
  }
}

TEST_F(SkinWearerTest, AChangeOfSkinTakesTheLastOneOffAndPutsTheNewOneOn) {
  MakeCharacter();
  world.Step(1.0 / 60);
  ASSERT_EQ(Worn(), "modelled");
  SkinsManager::SetSelectedSkinIndex(1);
  EXPECT_EQ(Worn(), "blue + Hat(Clone)");
  SkinsManager::SetSelectedSkinIndex(2);
  EXPECT_EQ(Worn(), "red + Crown(Clone)") << "the hat is taken off";
  SkinsManager::SetSelectedSkinIndex(0);
  EXPECT_EQ(Worn(), "modelled") << "the body as modelled again";

  // Gone, it no longer listens.
  world.DestroyImmediate(&head->transform().parent()->gameObject());
  EXPECT_EQ(SkinsManager::SelectedSkinChange().size(), 0u);
  SkinsManager::SetSelectedSkinIndex(1);
}

}  // namespace
}  // namespace flockguard::test
