// The path as units see it (nearest, next, spread) and as designers build it.
#include "engine/assets/template.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "game/units/path_controller.h"
#include "game/units/path_creator.h"
#include "tests/support/game/level_fixture.h"

namespace flockguard::test {
namespace {

using engine::Vector3;

// Queries a path the way units do, for the nearest, next and spread points, then edits one the way
// designers do. PathTest lays out three points and keeps their transforms, so answers can be
// checked by identity, while PathAuthoring begins with no points and gives the creator a line
// template. Both act on the path and creator that LevelTest provides. Refs are taken before a
// point, line or controller is removed, because they turn false once the object is gone. Positions
// that went through float arithmetic are compared by distance, with a tolerance of 1e-5.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_LT(engine::Distance(actual, expected), 1e-5f)
      << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class PathTest : public LevelTest {
 protected:
  PathTest() {
    // The middle point is raised to y = 1 so that the spread test can tell a point's own height
    // from the height of the asking position, which is 0.
    MakePath({{0, 0, 0}, {0, 1, 5}, {5, 0, 5}});
    for (const auto& point : creator->PathPoints())
      points.push_back(point.get());
  }

  // The index here is the point's place along the path. The pointers are raw, so they hold only
  // until the path is rebuilt.
  std::vector<engine::Transform*> points;
};

TEST_F(PathTest, NearestAndNextPoints) {
  // The squared distances are 15.46, 2.46 and 21.46, so the middle point wins although the walker
  // has not reached it yet.
  EXPECT_EQ(path->GetNearestPoint({0.5f, 0, 3.9f}), points[1]);
  // A position beyond the end of the path still gets an answer, the last point.
  EXPECT_EQ(path->GetNearestPoint({9, 0, 9}), points[2]);

  // A transform that is no point of the path is treated like null: the walk begins at the first
  // point. Null as a result is kept for the end of the path.
  engine::GameObject& elsewhere = world.CreateGameObject("Elsewhere");
  const struct {
    const engine::Transform* current;
    const engine::Transform* next;
  } cases[] = {{points[0], points[1]},
               {points[1], points[2]},
               {points[2], nullptr},
               {&elsewhere.transform(), points[0]},
               {nullptr, points[0]}};
  for (const auto& step : cases) {
    EXPECT_EQ(path->GetNextPoint(step.current), step.next)
        << "after " << (step.current ? step.current->name() : "nothing");
  }
}

TEST_F(PathTest, NextPointInRadiusSpreadsAroundTheNextPointFromTheSeed) {
  path->offsetPath = 2;
  engine::Random expected(77);
  // Both generators start from the same seed, so `expected` foretells the numbers the path will
  // draw from the world. An extra draw on either side would shift the later comparisons.
  world.random().InitState(77);
  for (int i = 0; i < 20; ++i) {
    // This position is nearest to the first point, so the spread is laid around the second, (0, 1,
    // 5). With an offset of 2, x lies in -2 to 2, z in 3 to 7, and y stays 1.
    const Vector3 spread = path->GetNextPointInRadius({0.2f, 0, -0.3f});
    const float x = expected.Range(-2.0f, 2.0f);
    // x is drawn before z. Swapping the two draws would swap the expected offsets.
    const float z = expected.Range(-2.0f, 2.0f);
    SCOPED_TRACE("call " + std::to_string(i));
    ExpectNear(spread, Vector3(x, 1, 5 + z));
    EXPECT_LE(std::abs(spread.x), 2.0f);
    EXPECT_LE(std::abs(spread.z - 5), 2.0f);
  }

  // After the last point the query returns where it was asked from, drawing all the same.
  const Vector3 nearEnd(5.3f, 0, 4.6f);
  EXPECT_EQ(path->GetNextPointInRadius(nearEnd), nearEnd);
  // These two results are thrown away to match the pair drawn by the call at the path's end.
  // Without them the last comparison would be two numbers behind.
  expected.Range(-2.0f, 2.0f);
  expected.Range(-2.0f, 2.0f);
  const float x = expected.Range(-2.0f, 2.0f);
  const float z = expected.Range(-2.0f, 2.0f);
  ExpectNear(path->GetNextPointInRadius({0, 0, 0}), Vector3(x, 1, 5 + z));
}

TEST_F(PathTest, NewControllerReplacesTheOldOne) {
  ASSERT_EQ(PathController::Instance(), path);
  // The raw `path` pointer dangles once the old controller is destroyed, so its end is watched
  // through a Ref made beforehand.
  const engine::Ref<PathController> old(path);
  engine::GameObject& other = world.CreateGameObject("Other Path");
  other.AddComponent<PathCreator>();
  auto& replacement = other.AddComponent<PathController>();
  // The new controller takes over as soon as it is added, while the old one needs the following
  // step to disappear.
  EXPECT_EQ(PathController::Instance(), &replacement);
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(PathController::Instance(), &replacement);
  EXPECT_EQ(replacement.GetPathCreator(), other.GetComponent<PathCreator>());
}

class PathAuthoring : public LevelTest {
 protected:
  PathAuthoring() {
    // With an empty path the numbering and the line count depend on nothing but the calls in the
    // test.
    MakePath({});
    creator->pathLineTemplate = std::make_shared<engine::Template>(
        "Line", engine::Json::parse(R"({"template": "Line", "objects": [
          {"id": "l", "name": "Line", "components": [{"type": "LineRenderer"}]}]})"));
  }

  std::vector<std::string> PointNames() const {
    std::vector<std::string> names;
    // A dead entry is written as "<gone>", so a stale reference left in the list shows up in the
    // comparison instead of being dereferenced.
    for (const auto& point : creator->PathPoints())
      names.push_back(point ? point->name() : "<gone>");
    return names;
  }
};

TEST_F(PathAuthoring, PointsAreNumberedUnderTheContent) {
  for (int i = 0; i < 3; ++i)
    creator->AddNewPathPoint();
  EXPECT_EQ(PointNames(),
            (std::vector<std::string>{"Path Point 1", "Path Point 2", "Path Point 3"}));
  for (const auto& point : creator->PathPoints())
    EXPECT_EQ(point->parent(), creator->pathContent.get());

  const engine::Ref<engine::Transform> third = creator->PathPoints()[2];
  creator->RemoveLastPoint();
  // No step lies between the removal and this check, so waiting for the end of the frame would
  // fail it.
  EXPECT_FALSE(third) << "removed at once";
  creator->AddNewPathPoint();
  // The number comes free again with the removed point: three points less one, plus one, gives 3
  // and not 4.
  EXPECT_EQ(PointNames().back(), "Path Point 3");

  const engine::Ref<engine::Transform> first = creator->PathPoints()[0];
  // Starting anew destroys the old points and leaves one fresh point, numbered from 1 again.
  creator->CreateNewPath();
  EXPECT_FALSE(first);
  EXPECT_EQ(PointNames(), std::vector<std::string>{"Path Point 1"});
  const engine::Ref<engine::Transform> only = creator->PathPoints()[0];
  creator->RemoveLastPoint();
  EXPECT_TRUE(only) << "the only point stays";
  EXPECT_EQ(PointNames(), std::vector<std::string>{"Path Point 1"});
}

TEST_F(PathAuthoring, LinesJoinConsecutivePoints) {
  const Vector3 places[] = {{0, 0, 0}, {0, 0, 4}, {3, 0, 4}};
  for (const Vector3& place : places) {
    creator->AddNewPathPoint();
    // The points get their places before FillLines runs, since the line ends are compared with
    // these places.
    creator->PathPoints().back()->set_position(place);
  }
  creator->FillLines();
  creator->FillLines();  // redrawing replaces the lines
  // Lines span neighbouring points, so three points give two lines.
  ASSERT_EQ(creator->PathLines().size(), 2u);
  // Counting in the world as well shows that the first pair was destroyed and not just dropped
  // from the creator's list.
  EXPECT_EQ(world.FindObjectsOfType<engine::LineRenderer>().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const engine::LineRenderer& line = *creator->PathLines()[i];
    EXPECT_EQ(line.transform().parent(), creator->PathPoints()[i].get());
    ASSERT_EQ(line.positions().size(), 2u);
    ExpectNear(line.positions()[0], places[i]);
    ExpectNear(line.positions()[1], places[i + 1]);
  }

  const engine::Ref<engine::LineRenderer> line = creator->PathLines()[0];
  creator->ClearPath();
  EXPECT_TRUE(creator->PathPoints().empty());
  EXPECT_TRUE(creator->PathLines().empty());
  EXPECT_FALSE(line);
}

TEST_F(PathAuthoring, MissingTemplatesAreReportedAndLoseNothing) {
  creator->AddNewPathPoint();
  creator->AddNewPathPoint();
  creator->FillLines();
  const engine::Ref<engine::Transform> first = creator->PathPoints()[0];
  const engine::Ref<engine::LineRenderer> line = creator->PathLines()[0];

  creator->pathPointTemplate.reset();
  creator->pathLineTemplate.reset();
  // CreateNewPath has to notice the missing template before it clears anything, or the two
  // existing points would be lost with nothing to replace them.
  creator->CreateNewPath();
  creator->AddNewPathPoint();
  creator->FillLines();

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no pathPointTemplate"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no pathLineTemplate"));
  // Two points are left, so the failed calls neither cleared the list nor appended an empty entry.
  EXPECT_EQ(creator->PathPoints().size(), 2u);
  EXPECT_TRUE(first);
  EXPECT_TRUE(line);
  EXPECT_EQ(creator->PathLines().size(), 1u);
}

}  // namespace
}  // namespace flockguard::test
