/*
 * Loads quest assets from JSON files written by the test and checks that an impossible quest is
 * refused with a helpful message. A refused load returns null and reports problems, the first of
 * which must name both the file and the offending field. A well-formed quest must load with its
 * name and variable intact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "quest_fixture.h"

namespace flockguard::test {
namespace {

class QuestContentTest : public QuestTest {};

TEST_F(QuestContentTest, AQuestThatCouldNeverBeDoneIsRefusedNamingItsFile) {
  struct Case {
    const char* what;
    std::string completion, lifeTime;
    const char* problem;
  };
  // Valid halves: each case pairs one of them with a single bad part, so the reported problem can
  // only come from that part.
  const std::string fine = R"({"$type": "GetScore", "_targetScore": 5})";
  const std::string hour = R"({"$type": "RealTime", "Seconds": 3600})";
  const Case cases[] = {
      {"target 0", R"({"$type": "GetScore", "_targetScore": 0})", hour, "\"_targetScore\" must"},
      {"negative target", R"({"$type": "MaxScore", "_targetScore": -3})", hour,
       "\"_targetScore\" must"},
      {"real time of 0 s", fine, R"({"$type": "RealTime", "Seconds": 0})", "\"Seconds\" must"},
      {"game time of 0 s", fine, R"({"$type": "InGameTime", "Seconds": 0})", "\"Seconds\" must"},
      {"no lifetime", fine, "null", "needs a \"LifeTime\""},
      {"no completion", "null", hour, "needs a \"CompletionType\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case rewrites the same path, so the database is cleared to make the load read the new
    // text.
    engine::AssetDatabase::Current().Clear();
    Write("Resources/Quests/Bad.json",
          R"({"$type": "Quest", "CompletionType": )" + c.completion +
              R"(, "AttachedVariable": {"Key": "Enemy Kills"}, "LifeTime": )" + c.lifeTime + "}");
    std::vector<std::string> problems;
    EXPECT_EQ(engine::AssetDatabase::Current().Load("Resources/Quests/Bad.json",
                                                    Quest::StaticType(), problems),
              nullptr);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("Resources/Quests/Bad.json"), std::string::npos)
        << problems.front();
    EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
  }
}

TEST_F(QuestContentTest, AGoodQuestLoads) {
  // The counterpart to the refusals: positive target, positive time and both parts present.
  const std::shared_ptr<Quest> quest =
      KillsQuest("Good", 3, R"({"$type": "InGameTime", "Seconds": 60})");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->Name(), "Good");
  EXPECT_EQ(quest->attachedVariable.key, "Enemy Kills");
}

}  // namespace
}  // namespace flockguard::test
