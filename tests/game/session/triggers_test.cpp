// The finish and destroying volumes, met by units walking or bodies moved in.
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/session/destroing_trigger.h"
#include "game/session/session.h"
#include "game/session/win_trigger.h"
#include "game/units/destroyable.h"
#include "game/units/path_controller.h"
#include "game/units/session_units.h"
#include "game/units/unit.h"
#include "game/units/visual.h"
#include "tests/support/level_fixture.h"

namespace flockguard::test {
namespace {

// Notes every destruction it is asked for.
class DestroyableProbe final : public engine::Behaviour, public IDestroyable {
  // The list of causes grows only in WhenDestroy, so setting the flag through set_IsDestroy leaves
  // no entry. The probe does not remove its own object, so the test can still read the list after
  // the volume has acted.
  FG_REFLECTED(DestroyableProbe, engine::Behaviour)

 public:
  bool IsDestroy() const override { return destroyed; }
  void set_IsDestroy(bool value) override { destroyed = value; }
  void WhenDestroy(DieType type) override {
    causes.push_back(type);
    destroyed = true;
  }

  std::vector<DieType> causes;
  bool destroyed = false;
};
FG_DEFINE_TYPE(DestroyableProbe) {}

class TriggerTest : public LevelTest {
 protected:
  TriggerTest() {
    path->offsetPath = 0;
    MakePath({{0, 0, 0}, {0, 0, 10}});
  }

  // A volume on the path at z, shown by a renderer until its component decides.
  template <typename T>
  T& Volume(const std::string& name, float z) {
    // The renderer goes on before the component under test, which has to find it in order to hide
    // it.
    engine::GameObject& box = Box(name, {0, 0.5f, z}, {6, 2, 1});
    box.AddComponent<engine::MeshRenderer>();
    return box.AddComponent<T>();
  }

  static bool Smiles(const Unit& unit) {
    // This compares which material the face holds, so it turns true only when the very material of
    // the unit's smiley field is put on the renderer.
    return unit.visual->_faceRenderer->sharedMaterial() == unit.visual->_smileyFaceMaterial;
  }
};

TEST_F(TriggerTest, EveryPlayerArrivingCelebratesAndTheFirstWinsOnce) {
  WinTrigger& finish = Volume<WinTrigger>("Finish", 5);
  Unit& first = MakeUnit(true, {0, 0, 0});
  // Starting two units further back leaves a stretch of frames in which the first has arrived and
  // the second has not.
  Unit& second = MakeUnit(true, {1, 0, -2});
  Step();
  EXPECT_FALSE(finish.GetComponent<engine::MeshRenderer>()->enabled()) << "hidden at start";

  // Both waiting loops draw on this one budget of 600 frames. A unit that never arrives ends the
  // loop and fails the assertion after it instead of hanging the test.
  int frames = 0;
  while (!finish.isTriggered && ++frames < 600)
    Step();
  ASSERT_TRUE(finish.isTriggered);
  EXPECT_TRUE(Smiles(first));
  EXPECT_FALSE(Smiles(second)) << "the second unit is still on its way";
  Step();
  EXPECT_TRUE(InState(first, "Win"));
  // The two waits bracket the popup's delay: nothing after 0.4 s, one report after 0.6 s. A longer
  // timeToOpenWinPopup in the fixture needs longer waits here.
  StepSeconds(0.4);
  EXPECT_EQ(WinsReported(), 0) << "the popup waits for timeToOpenWinPopup";
  StepSeconds(0.2);
  EXPECT_EQ(WinsReported(), 1);

  while (!Smiles(second) && ++frames < 600)
    Step();
  ASSERT_TRUE(Smiles(second));
  Step();
  EXPECT_TRUE(InState(second, "Win"));
  StepSeconds(1);
  EXPECT_EQ(WinsReported(), 1) << "the second arrival does not win again";
}

TEST_F(TriggerTest, HostileUnitAtTheFinishWinsNothing) {
  WinTrigger& finish = Volume<WinTrigger>("Finish", 5);
  Unit& hostile = MakeUnit(false, {0, 0, 0});
  StepSeconds(4);
  // Without this check the expectations below would also hold for a unit that never reached the
  // finish at 5.
  ASSERT_GT(hostile.transform().position().z, 6) << "it walked through the finish";
  EXPECT_FALSE(finish.isTriggered);
  EXPECT_FALSE(Smiles(hostile));
  // A count of zero could also mean a popup still waiting for its delay, so the pending call is
  // checked as well.
  EXPECT_FALSE(session->IsInvoking("OpenWinPopup"));
  EXPECT_EQ(WinsReported(), 0);
}

TEST_F(TriggerTest, DestroyingVolumeRemovesWhatFallsIn) {
  DestroingTrigger& pit = Volume<DestroingTrigger>("Pit", 3);
  DestroingTrigger& shown = Volume<DestroingTrigger>("Shown Pit", 30);
  // This has to be set before the first Step, in which the volumes decide whether to hide.
  shown.hideByStart = false;
  const engine::Ref<Unit> walker(&MakeUnit(true, {0, 0, 0}));
  engine::GameObject& visitor = BodyOnLayer("Default");
  auto& probe = visitor.AddComponent<DestroyableProbe>();
  Step();
  EXPECT_FALSE(pit.GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_TRUE(shown.GetComponent<engine::MeshRenderer>()->enabled());

  MoveTo(visitor, {0, 0.5f, 3});
  StepSeconds(2);
  EXPECT_FALSE(walker) << "the unit walked in and is gone";
  EXPECT_TRUE(units->PlayerUnits().empty());
  // The body stays in the pit for the rest of the two seconds, so a list of exactly one entry also
  // rules out a repeated call.
  EXPECT_EQ(probe.causes, std::vector<DieType>{DieType::Destroy})
      << "found through the parent of the collider that entered";
}

}  // namespace
}  // namespace flockguard::test
