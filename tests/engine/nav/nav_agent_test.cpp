/*
 * Walks NavMeshAgent through a small level and watches its transform, velocity and path state. The
 * fixture lays the ground, puts a wall between start and goal and builds the mesh before a test
 * body runs. A test then creates a walker, gives it a destination and advances the world with
 * Step(). That order matters, because paths are found on the mesh as it was last built. GoogleTest
 * makes a new fixture object for each test, so walkers do not carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "nav_fixture.h"

namespace engine::test {
namespace {

class NavAgentTest : public NavTest {
 protected:
  // The wall covers x from -1 to 1 and z from -4 to 4, so the straight line from start to goal is
  // blocked. EXPECT is used because ASSERT returns from the function, which a constructor does not
  // allow.
  NavAgentTest() {
    Ground();
    StaticBox("Wall", Vector3(0, 1, 0), Vector3(2, 2, 8));
    EXPECT_TRUE(nav.Build());
  }

  // The position is set before the component is added, so the agent comes to life where it is
  // meant to stand. The object's name is what the refusal test looks for in the log.
  NavMeshAgent& Agent(const Vector3& position) {
    GameObject& object = world.CreateGameObject("Walker");
    object.transform().set_position(position);
    return object.AddComponent<NavMeshAgent>();
  }

  const Vector3 start{-8, 0, 0};
  const Vector3 goal{8, 0, 0};
};

TEST_F(NavAgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
  for (float stoppingDistance : {0.0f, 1.5f}) {
    NavMeshAgent& agent = Agent(start);
    agent.stoppingDistance = stoppingDistance;
    agent.speed = 4;
    ASSERT_TRUE(agent.SetDestination(goal));
    Transform& body = agent.transform();
    Vector3 last = body.position();
    float longestStep = 0;
    for (int frame = 0; frame < 600; ++frame) {
      Step();
      const Vector3 now = body.position();
      longestStep = std::max(longestStep, Distance(last, now));
      // The rectangle is the wall's footprint in x and z, drawn in by 0.05 so that brushing the
      // face does not count. Testing the whole segment also catches a step that cuts a corner
      // between two valid positions.
      EXPECT_FALSE(SegmentCrossesRect(last, now, Vector2(-0.95f, -3.95f), Vector2(0.95f, 3.95f)))
          << "frame " << frame;
      last = now;
    }
    const float left = FlatDistance(body.position(), goal);
    // Checked from both sides, since stopping early is as wrong as going too far: with 1.5 the
    // agent must halt between 1.45 and 1.55 from the goal.
    EXPECT_LE(left, stoppingDistance + 0.05f) << stoppingDistance;
    EXPECT_GE(left, stoppingDistance - 0.05f) << stoppingDistance;
    EXPECT_LE(longestStep, agent.speed * static_cast<float>(kFrame) + 1e-4f);
    // The remaining distance is measured to the goal, not to the stopping point, so it settles at
    // stoppingDistance rather than 0.
    EXPECT_NEAR(agent.remainingDistance(), stoppingDistance, 0.05f);
    EXPECT_EQ(agent.velocity(), Vector3(0));
    // Arrived means at rest.
    Step(30);
    EXPECT_EQ(body.position(), last);
    world.DestroyImmediate(&agent.gameObject());
  }
}

TEST_F(NavAgentTest, StartsSlowlyAndHeadsAlongThePath) {
  NavMeshAgent& agent = Agent(start);
  agent.acceleration = 2;
  ASSERT_TRUE(agent.SetDestination(goal));
  Step();
  // From rest, one frame at acceleration 2 gives a speed of 2 * kFrame, while the desired velocity
  // shows full speed at once because it is not ramped up.
  EXPECT_NEAR(Magnitude(agent.velocity()), 2 * kFrame, 1e-4f);
  EXPECT_NEAR(Magnitude(agent.desiredVelocity()), agent.speed, 1e-3f);
  Step(60);
  // Turned towards where it walks, at no more than angularSpeed.
  EXPECT_GT(Dot(agent.transform().forward(), Normalized(agent.velocity())), 0.9f);
  EXPECT_GT(agent.remainingDistance(), 0);
  EXPECT_LT(agent.remainingDistance(), agent.path().length());
}

TEST_F(NavAgentTest, WithoutUpdatePositionOnlyNextPositionAdvances) {
  NavMeshAgent& agent = Agent(start);
  agent.updatePosition = false;
  agent.updateRotation = false;
  const Quaternion rotation = agent.transform().rotation();
  ASSERT_TRUE(agent.SetDestination(goal));
  Step(120);
  EXPECT_EQ(agent.transform().position(), start);
  EXPECT_EQ(agent.transform().rotation(), rotation);
  EXPECT_GT(Distance(agent.nextPosition(), start), 3);
  // remainingDistance has to follow the simulated position; measured from the unmoved transform it
  // would not have shrunk.
  EXPECT_LT(agent.remainingDistance(), agent.path().length() - 3);
  EXPECT_GT(Magnitude(agent.velocity()), 0);
}

TEST_F(NavAgentTest, StoppedAgentHoldsItsPathUntilLetGo) {
  NavMeshAgent& agent = Agent(start);
  ASSERT_TRUE(agent.SetDestination(goal));
  Step(20);
  agent.set_isStopped(true);
  Step();
  // Sampled one frame after the stop, so complete rest is demanded from here on but not of the
  // stopping frame itself.
  const Vector3 held = agent.transform().position();
  Step(30);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_TRUE(agent.hasPath());
  agent.set_isStopped(false);
  // No new SetDestination call is made, so arriving proves that the held path was still usable.
  Step(600);
  EXPECT_LT(FlatDistance(agent.transform().position(), goal), 0.05f);
}

TEST_F(NavAgentTest, WarpPutsTheAgentOnTheMeshAndDropsItsPath) {
  NavMeshAgent& agent = Agent(start);
  ASSERT_TRUE(agent.SetDestination(goal));
  Step(10);
  ASSERT_TRUE(agent.Warp(Vector3(5, 1, 5)));
  EXPECT_NEAR(Distance(agent.transform().position(), Vector3(5, 0, 5)), 0, 0.15f);
  EXPECT_EQ(agent.nextPosition(), agent.transform().position());
  EXPECT_FALSE(agent.hasPath());
  // More frames show that nothing left over from the old path pulls the agent back.
  Step(10);
  EXPECT_NEAR(Distance(agent.transform().position(), Vector3(5, 0, 5)), 0, 0.15f);

  const Vector3 before = agent.transform().position();
  EXPECT_FALSE(agent.Warp(Vector3(100, 0, 100)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot warp"));
  EXPECT_EQ(agent.transform().position(), before);
}

TEST_F(NavAgentTest, CodeMovingTheObjectMovesTheAgent) {
  NavMeshAgent& agent = Agent(start);
  // No frame runs between this move and SetDestination, so the call itself must notice the new
  // position; otherwise the path would begin at start.
  agent.transform().set_position(Vector3(6, 0, 6));
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_NEAR(Distance(agent.path().corners().front(), Vector3(6, 0, 6)), 0, 0.15f);
  EXPECT_NEAR(agent.path().length(), Distance(Vector3(6, 0, 6), goal), 0.2f);
}

TEST_F(NavAgentTest, UnreachableDestinationIsRefusedWithAWarning) {
  NavMeshAgent& agent = Agent(start);
  EXPECT_FALSE(agent.SetDestination(Vector3(0, 0, 60)));
  EXPECT_FALSE(agent.hasPath());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Walker': no path"));
  Step(10);
  EXPECT_EQ(agent.transform().position(), start);
}

}  // namespace
}  // namespace engine::test
