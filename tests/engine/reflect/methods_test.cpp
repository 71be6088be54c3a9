/*
 * Calls registered methods by name through InvokeMethod and checks both the effect on the object
 * and the refusal. A call goes from the name to a MethodInfo found on the object's type or a base,
 * then through a check of the argument's kind. The result tests true or false and carries a reason
 * when refused, and a refused call must leave the object as it was.
 */
#include <gtest/gtest.h>

#include "engine/reflect/invoke_method.h"
#include "fixture_types.h"

namespace fixture {
namespace {

using engine::Argument;
using engine::InvokeMethod;

TEST(Methods, AreInvokedByNameWithAndWithoutArgument) {
  Spawner spawner;
  Creature sheep;
  spawner.health = 5.0f;

  EXPECT_TRUE(InvokeMethod(spawner, "Fire"));
  // An empty Argument is the same as passing none, so both calls count and shots ends at 2.
  EXPECT_TRUE(InvokeMethod(spawner, "Fire", Argument()));
  EXPECT_TRUE(InvokeMethod(spawner, "SetSpeed", Argument(2.5f)));
  EXPECT_EQ(spawner.speed, 2.5f);
  EXPECT_TRUE(InvokeMethod(spawner, "SetSpeed", Argument(3)));  // An int is taken for a float.
  EXPECT_EQ(spawner.speed, 3.0f);
  EXPECT_TRUE(InvokeMethod(spawner, "Say", Argument(std::string("baa"))));
  EXPECT_TRUE(InvokeMethod(spawner, "Enable", Argument(false)));
  EXPECT_TRUE(InvokeMethod(spawner, "SetBurst", Argument(4)));
  EXPECT_TRUE(InvokeMethod(spawner, "Follow", Argument(&sheep)));
  EXPECT_TRUE(InvokeMethod(spawner, "Heal"));  // Declared by the base.

  EXPECT_EQ(spawner.shots, 2);
  EXPECT_EQ(spawner.said, "baa");
  EXPECT_FALSE(spawner.enabled);
  EXPECT_EQ(spawner.burst, 4);
  EXPECT_EQ(spawner.followed, &sheep);
  EXPECT_EQ(spawner.health, 100.0f);

  // A null object is an argument in its own right, unlike the empty Argument, and clears what
  // Follow stored. The cast to Reflected* makes it the object kind.
  EXPECT_TRUE(InvokeMethod(spawner, "Follow", Argument(static_cast<engine::Reflected*>(nullptr))));
  EXPECT_EQ(spawner.followed, nullptr);
}

struct RefusedCall {
  const char* method;
  Argument argument;
  const char* reason;
};

TEST(Methods, AreRefusedWithAReasonAndNotCalled) {
  // Declared outside the table because the Argument holds only a pointer to it. It is a Reflected
  // object but no Creature, so only its type at run time can rule it out.
  CoinReward coins;
  // An int is widened for a float parameter, but nothing goes the other way: 2.0f is refused for
  // an int though it is whole, and 1 is refused for a bool.
  const RefusedCall calls[] = {
      {"Jump", Argument(), "Spawner has no method 'Jump'"},
      {"Fire", Argument(1), "Spawner.Fire takes no argument, given a int"},
      {"SetSpeed", Argument(std::string("fast")),
       "Spawner.SetSpeed takes a float argument, given a string"},
      {"SetSpeed", Argument(), "Spawner.SetSpeed takes a float argument, given none"},
      {"SetBurst", Argument(2.0f), "Spawner.SetBurst takes a int argument, given a float"},
      {"Enable", Argument(1), "Spawner.Enable takes a bool argument, given a int"},
      {"Follow", Argument(&coins), "Spawner.Follow takes a Creature, given a CoinReward"},
  };
  for (const RefusedCall& call : calls) {
    SCOPED_TRACE(call.method);
    // A new object for each call, so the defaults checked below, such as burst 1 and enabled true,
    // show that no method ran.
    Spawner spawner;
    const engine::InvokeResult result = InvokeMethod(spawner, call.method, call.argument);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, call.reason);
    EXPECT_EQ(spawner.shots, 0);
    EXPECT_EQ(spawner.speed, 0.0f);
    EXPECT_EQ(spawner.burst, 1);
    EXPECT_TRUE(spawner.enabled);
  }
}

TEST(Methods, RefuseATargetOfAnotherType) {
  const engine::MethodInfo* fire = Spawner::StaticType().FindMethod("Fire");
  ASSERT_NE(fire, nullptr);
  Creature sheep;
  // InvokeMethod would not find Fire on a Creature, so the MethodInfo is called directly. A
  // Creature is only the base of a Spawner, and running Fire on it would write to a member it does
  // not have.
  const engine::InvokeResult result = fire->Invoke(sheep, Argument());
  EXPECT_FALSE(result);
  EXPECT_EQ(result.reason, "Fire is a method of Spawner, not of Creature");
}

TEST(Methods, DescribeTheirSignature) {
  const engine::TypeInfo& type = Spawner::StaticType();
  std::vector<std::string> signatures;
  // methods() lists the type's own methods in the order of registration. Heal is missing from it,
  // yet FindMethod below finds it through the base.
  for (const engine::MethodInfo* method : type.methods())
    signatures.push_back(method->signature());
  const std::vector<std::string> expected = {"Fire()",       "SetSpeed(float)", "Say(string)",
                                             "Enable(bool)", "SetBurst(int)",   "Follow(Creature)"};
  EXPECT_EQ(signatures, expected);
  EXPECT_EQ(type.FindMethod("Heal")->owner().name(), "Creature");
}

}  // namespace
}  // namespace fixture
