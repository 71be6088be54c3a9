/*
 * Packs each level call into one SdkEvent with named JSON arguments and hands it to
 * SdkEvents::Send, keeping nothing between calls.
 */
#include "engine/platform/publisher_sdk.h"

#include "engine/platform/sdk_event.h"

namespace engine {

void PublisherSdk::LevelStart(const std::string& levelId, bool measureFrameRate,
                              const std::string& skin, const std::string& gameType) {
  SdkEvent event{"publisher", "level_start"};
  // ordered_json keeps insertion order, so these lines must stay in the order of the parameters.
  event.arguments["levelId"] = levelId;
  event.arguments["measureFrameRate"] = measureFrameRate;
  event.arguments["skin"] = skin;
  event.arguments["gameType"] = gameType;
  SdkEvents::Send(event);
}

void PublisherSdk::LevelFinished(const std::string& levelId, LevelResult result,
                                 const std::string& reason, const std::string& enemy,
                                 const std::string& gameType) {
  SdkEvent event{"publisher", "level_finished"};
  event.arguments["levelId"] = levelId;
  // A value other than Win is sent as "lose".
  event.arguments["result"] = result == LevelResult::Win ? "win" : "lose";
  event.arguments["reason"] = reason;
  event.arguments["enemy"] = enemy;
  event.arguments["gameType"] = gameType;
  SdkEvents::Send(event);
}

}  // namespace engine
