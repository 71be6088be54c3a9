// The order of callbacks for creation, activation, deactivation and destruction.
#include "tests/support/engine/world_fixture.h"

namespace engine::test {
namespace {

using Lifecycle = WorldTest;

// Goes through World::Current(), so tests can call it without passing their world. The Recorder
// joins an object that is normally active already, so Awake and OnEnable are in the log before
// this returns; tests about later callbacks clear the log or skip those two entries.
GameObject& MakeWithRecorder(const std::string& name, Transform* parent = nullptr) {
  GameObject& object = World::Current().CreateGameObject(name, parent);
  object.AddComponent<Recorder>();
  return object;
}

TEST_F(Lifecycle, CreationRunsAwakeAndOnEnableAtOnceAndStartBeforeTheFirstUpdate) {
  MakeWithRecorder("A");
  EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable"}));

  Step();  // 1/60 s is less than one fixed step, so no FixedUpdate yet
  EXPECT_EQ(CallsSince(2), (CallLog{"A.Start", "A.Update", "A.LateUpdate"}));

  // The second frame brings the time to 2/60 s, enough for one fixed step, which runs ahead of
  // Update. Five entries are skipped below: two from creation and three from the first frame.
  Step();
  EXPECT_EQ(CallsSince(5), (CallLog{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectIsAwokenWhenFirstActivated) {
  GameObject& object = world.CreateGameObject("A");
  // Deactivating before the Recorder is added is what holds Awake back; in the opposite order
  // Awake and OnEnable would be logged at once.
  object.SetActive(false);
  object.AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(calls.empty());

  object.SetActive(true);
  EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable"}));
  Step();
  EXPECT_EQ(CallsSince(2), (CallLog{"A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsAwokenButNotStartedUntilEnabled) {
  GameObject& object = world.CreateGameObject("A");
  object.SetActive(false);
  auto& recorder = object.AddComponent<Recorder>();
  // Disabled while the object is still inactive, so the activation below has only Awake to run and
  // OnEnable stays owed.
  recorder.set_enabled(false);
  object.SetActive(true);
  Step();
  EXPECT_EQ(calls, (CallLog{"A.Awake"}));

  // Awake is not repeated. This frame has a fixed step, yet no FixedUpdate is expected, because a
  // behaviour gets none before its Start.
  recorder.set_enabled(true);
  Step();
  EXPECT_EQ(calls, (CallLog{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheWholeHierarchyTopDown) {
  GameObject& parent = MakeWithRecorder("P");
  GameObject& child = MakeWithRecorder("C", &parent.transform());
  GameObject& hidden = MakeWithRecorder("H", &parent.transform());
  // H is switched off by its own flag. Its parent's deactivation therefore has nothing to disable
  // in it, and the parent's activation must not bring it back.
  hidden.SetActive(false);
  Step();
  calls.clear();

  parent.SetActive(false);
  EXPECT_EQ(calls, (CallLog{"P.OnDisable", "C.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  Step();
  EXPECT_EQ(calls.size(), 2u) << "inactive objects get no Update";

  calls.clear();
  parent.SetActive(true);
  EXPECT_EQ(calls, (CallLog{"P.OnEnable", "C.OnEnable"}));
  EXPECT_FALSE(hidden.activeInHierarchy());
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject& parent = world.CreateGameObject("P");
  parent.SetActive(false);
  GameObject& child = MakeWithRecorder("C");
  calls.clear();
  // Only the chain above C changes here, not its own active flag, which is why moving it back to
  // the root enables it again without a SetActive call.
  child.transform().SetParent(&parent.transform());
  EXPECT_EQ(calls, (CallLog{"C.OnDisable"}));
  child.transform().SetParent(nullptr);
  EXPECT_EQ(calls, (CallLog{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenBeforeParents) {
  GameObject& parent = MakeWithRecorder("P");
  MakeWithRecorder("C", &parent.transform());
  Step();
  // The Ref does not keep the object alive; it turns false once the object is destroyed, so it can
  // be tested where a plain pointer would dangle.
  Ref<GameObject> parentRef(&parent);
  calls.clear();

  Destroy(&parent);
  EXPECT_TRUE(parentRef) << "still there until the end of the frame";
  EXPECT_TRUE(calls.empty());
  Step();
  // The doomed objects still get the whole frame. OnDisable then runs from parent to child, but
  // OnDestroy from child to parent, so a parent outlives its children.
  EXPECT_EQ(calls,
            (CallLog{"P.FixedUpdate", "C.FixedUpdate", "P.Update", "C.Update", "P.LateUpdate",
                     "C.LateUpdate", "P.OnDisable", "C.OnDisable", "C.OnDestroy", "P.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_EQ(world.behaviourCount(), 0u);
}

TEST_F(Lifecycle, DestroyImmediateRunsCallbacksAtOnce) {
  GameObject& object = MakeWithRecorder("A");
  Ref<Recorder> recorder(object.GetComponent<Recorder>());
  calls.clear();
  DestroyImmediate(&object);
  EXPECT_EQ(calls, (CallLog{"A.OnDisable", "A.OnDestroy"}));
  EXPECT_FALSE(recorder);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject& object = MakeWithRecorder("A");
  Ref<GameObject> objectRef(&object);
  // Like an object, a component goes at the end of the frame, so the Step is needed before the
  // lookup finds nothing.
  Destroy(object.GetComponent<Recorder>());
  Step();
  EXPECT_TRUE(objectRef);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(calls.back(), "A.OnDestroy");
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  GameObject& object = MakeWithRecorder("A");
  Ref<GameObject> ref(&object);
  Destroy(&object, 0.5f);
  // At 60 frames a second, 29 frames are 0.483 s, short of the delay, and 31 are 0.517 s, past it.
  // Frame 30 is left unchecked because rounding could put it on either side of 0.5 s.
  Step(29);
  EXPECT_TRUE(ref);
  Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ObjectsMadeInsideUpdateStartNextFrameAndDestroyedOnesStillUpdateThisFrame) {
  GameObject& doomed = MakeWithRecorder("D");
  GameObject& maker = world.CreateGameObject("M");
  maker.SetActive(false);
  auto& recorder = maker.AddComponent<Recorder>();
  bool made = false;
  recorder.onUpdate = [&](Recorder&) {
    // The hook runs in each of M's updates. Without this flag the second frame would make another
    // N and use the reference to D after D is gone.
    if (made) return;
    made = true;
    MakeWithRecorder("N");
    Destroy(&doomed);
  };
  maker.SetActive(true);
  Step();
  // D was made first, so it updates before M; N, made in M's Update, waits for the next frame.
  EXPECT_EQ(calls, (CallLog{"D.Awake", "D.OnEnable", "M.Awake", "M.OnEnable", "D.Start", "M.Start",
                            "D.Update", "M.Update", "N.Awake", "N.OnEnable", "D.LateUpdate",
                            "M.LateUpdate", "D.OnDisable", "D.OnDestroy"}));
  const std::size_t before = calls.size();
  Step();
  // N has not started when the fixed step runs, so only M gets FixedUpdate. N's Start then comes
  // before the Update of either.
  EXPECT_EQ(CallsSince(before), (CallLog{"M.FixedUpdate", "N.Start", "M.Update", "N.Update",
                                         "M.LateUpdate", "N.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyImmediateOfALaterBehaviourInsideUpdateSkipsIt) {
  GameObject& first = MakeWithRecorder("A");
  GameObject& second = MakeWithRecorder("B");
  Step();
  // B has already had its FixedUpdate when A's Update destroys it. The update pass under way must
  // then leave B out, and so must LateUpdate.
  first.GetComponent<Recorder>()->onUpdate = [&](Recorder&) { DestroyImmediate(&second); };
  calls.clear();
  Step();
  EXPECT_EQ(calls, (CallLog{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable",
                            "B.OnDestroy", "A.LateUpdate"}));
}

TEST_F(Lifecycle, ExceptionInOneUpdateIsLoggedAndTheOthersRun) {
  GameObject& faulty = MakeWithRecorder("Faulty");
  MakeWithRecorder("Healthy");
  faulty.GetComponent<Recorder>()->onUpdate = [](Recorder&) { throw std::runtime_error("broken"); };
  Step(3);
  // One error for each of three frames shows that a throwing behaviour is neither disabled nor
  // dropped; it even gets LateUpdate in the frames where its Update threw.
  EXPECT_EQ(log.Count(LogLevel::Error, "Exception in Recorder.Update of 'Faulty': broken"), 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Healthy.Update"), 3);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Faulty.LateUpdate"), 3);
}

TEST_F(Lifecycle, AStaleRefThrowsAtTheCallbackBoundary) {
  GameObject& target = world.CreateGameObject("Target");
  Ref<Transform> stale(&target.transform());
  GameObject& user = MakeWithRecorder("User");
  // The Ref is followed only when Update runs, after the target has been destroyed. Using it
  // throws, and the world turns the exception into a log entry that names both the callback and
  // the destroyed type.
  user.GetComponent<Recorder>()->onUpdate = [&](Recorder&) { stale->set_position({1, 0, 0}); };
  DestroyImmediate(&target);
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Recorder.Update of 'User'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform has been destroyed"));
}

TEST_F(Lifecycle, TransformCannotBeDestroyedAlone) {
  GameObject& object = world.CreateGameObject("A");
  Destroy(&object.transform());
  // Destruction would take effect at the end of a frame, so a whole frame has to pass before the
  // Transform's survival proves anything.
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot destroy the Transform of 'A'"));
  EXPECT_TRUE(IsAlive(&object.transform()));
}

}  // namespace
}  // namespace engine::test
