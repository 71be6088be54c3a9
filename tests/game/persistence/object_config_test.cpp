/*
 * Checks how a configuration is found by its class name, loaded and kept. The tests write assets
 * under Resources/Configs and ask for them through a class's own Instance or through
 * ObjectConfig<>. A missing asset or one that is no configuration throws ConfigError, while a
 * configuration of another class gives null.
 */
#include "game/framework/object_config.h"

#include "engine/reflect/type_builder.h"
#include "game/persistence/save_config.h"
#include "tests/support/game/save_fixture.h"

namespace flockguard::test {

class TuningConfig final : public ObjectConfig<TuningConfig> {
  FG_REFLECTED(TuningConfig, ObjectConfig<TuningConfig>)

 public:
  int speed = 1;
};
FG_DEFINE_TYPE(TuningConfig) {
  type.Field("speed", &TuningConfig::speed);
}

// Being registered, it also counts for GetAllConfigs, which therefore throws until a test writes
// an asset for it.
class AbsentConfig final : public ObjectConfig<AbsentConfig> {
  FG_REFLECTED(AbsentConfig, ObjectConfig<AbsentConfig>)
};
FG_DEFINE_TYPE(AbsentConfig) {}

namespace {

using ObjectConfigTest = SaveTest;

TEST_F(ObjectConfigTest, IsLoadedOnceByItsClassName) {
  Write("Resources/Configs/TuningConfig.json", R"({"$type": "TuningConfig", "speed": 4})");
  TuningConfig& first = TuningConfig::Instance();
  EXPECT_EQ(first.speed, 4);
  first.speed = 5;  // changed in memory, as the developer console does
  // The same address means the asset is not read again, so the change to 5 survives and the file's
  // 4 does not return.
  EXPECT_EQ(&TuningConfig::Instance(), &first);
  EXPECT_EQ(ObjectConfig<>::GetConfig<TuningConfig>(), &first);
  EXPECT_EQ(TuningConfig::Instance().speed, 5);
}

TEST_F(ObjectConfigTest, AMissingAssetRaisesTheRegistrysMessageEveryTime) {
  // The second attempt shows that a failed load is not kept as a result: the next call fails with
  // the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      AbsentConfig::Instance();
      FAIL() << "no error";
    } catch (const ConfigError& error) {
      EXPECT_STREQ(error.what(), "Имя конфига flockguard::AbsentConfig занято не конфигом!");
    }
  }
}

TEST_F(ObjectConfigTest, AnAssetOfAnotherKindRaisesTheSameMessage) {
  Write("Resources/Configs/TuningConfig.json", R"({"$type": "Template"})");
  EXPECT_THROW(ObjectConfig<>::GetConfig(TuningConfig::StaticType()), ConfigError);
}

TEST_F(ObjectConfigTest, AConfigurationOfAnotherClassUnderTheNameGivesNothing) {
  Write("Resources/Configs/TuningConfig.json",
        R"({"$type": "SaveConfig", "SavingBackend": {"$type": "PrefsSavingType"}})");
  EXPECT_EQ(ObjectConfig<>::GetConfig<TuningConfig>(), nullptr);
  // The mismatch is told by the null result alone, so callers of GetConfig have to check it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(ObjectConfigTest, GetAllConfigsLoadsEveryConcreteClassOrFailsAsAWhole) {
  EXPECT_THROW(ObjectConfig<>::GetAllConfigs(), ConfigError) << "AbsentConfig has no asset";
  Write("Resources/Configs/TuningConfig.json", R"({"$type": "TuningConfig"})");
  Write("Resources/Configs/AbsentConfig.json", R"({"$type": "AbsentConfig"})");
  const auto all = ObjectConfig<>::GetAllConfigs();
  // The two classes above and SaveConfig, which the next check looks for.
  EXPECT_EQ(all.size(), 3u);
  EXPECT_NE(std::find(all.begin(), all.end(), &SaveConfig::Instance()), all.end());
}

}  // namespace
}  // namespace flockguard::test
