// The finish: every player unit arriving celebrates, the first one wins the level.
#include "game/session/win_trigger.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/session/session.h"
#include "game/units/path_controller.h"
#include "game/units/unit.h"
#include "game/units/visual.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

class WinTriggerTest : public LevelTest {
 protected:
  WinTriggerTest() {
    // The path runs straight along z from 0 to 10, so the finish at 5 lies midway and a unit can
    // walk on beyond it.
    path->offsetPath = 0;
    MakePath({{0, 0, 0}, {0, 0, 10}});
  }

  static bool Smiles(const Unit& unit) {
    return unit.visual->faceRenderer->sharedMaterial() == unit.visual->smileyFaceMaterial;
  }
};

TEST_F(WinTriggerTest, EveryPlayerArrivingCelebratesAndTheFirstWinsOnce) {
  WinTrigger& finish = Volume<WinTrigger>("Finish", 5);
  Unit& first = MakeUnit(true, {0, 0, 0});
  // The gap of two units keeps this one walking when the first arrives, which the check of its
  // face relies on.
  Unit& second = MakeUnit(true, {1, 0, -2});
  Step();
  EXPECT_FALSE(finish.GetComponent<engine::MeshRenderer>()->enabled()) << "hidden at start";

  // The count runs on into the second loop, so both arrivals together must fit in 600 frames.
  int frames = 0;
  while (!finish.isTriggered && ++frames < 600)
    Step();
  ASSERT_TRUE(finish.isTriggered);
  EXPECT_TRUE(Smiles(first));
  EXPECT_FALSE(Smiles(second)) << "the second unit is still on its way";
  Step();
  EXPECT_TRUE(InState(first, "Win"));
  StepSeconds(0.4);
  EXPECT_EQ(WinsReported(), 0) << "the popup waits for timeToOpenWinPopup";
  StepSeconds(0.2);
  EXPECT_EQ(WinsReported(), 1);

  while (!Smiles(second) && ++frames < 600)
    Step();
  ASSERT_TRUE(Smiles(second));
  Step();
  EXPECT_TRUE(InState(second, "Win"));
  // One second exceeds the popup's delay, which ended within 0.6 s above, so a second win would
  // have been reported by now.
  StepSeconds(1);
  EXPECT_EQ(WinsReported(), 1) << "the second arrival does not win again";
}

TEST_F(WinTriggerTest, HostileUnitAtTheFinishWinsNothing) {
  WinTrigger& finish = Volume<WinTrigger>("Finish", 5);
  Unit& hostile = MakeUnit(false, {0, 0, 0});
  StepSeconds(4);
  // Passing 6 proves that the unit crossed the volume, so the zeros below are no accident of a
  // slow walk.
  ASSERT_GT(hostile.transform().position().z, 6) << "it walked through the finish";
  EXPECT_FALSE(finish.isTriggered);
  EXPECT_FALSE(Smiles(hostile));
  EXPECT_FALSE(session->IsInvoking("OpenWinPopup"));
  EXPECT_EQ(WinsReported(), 0);
}

}  // namespace
}  // namespace flockguard::test
