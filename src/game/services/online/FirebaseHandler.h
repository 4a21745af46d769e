#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace fern {

class RemoteConfig;

namespace levelStatus {
inline constexpr std::string_view Start = "Level_Start";
inline constexpr std::string_view Completed = "Level_Completed";
inline constexpr std::string_view Failed = "Level_Failed";
}  // namespace levelStatus

// Logs a level's events, named by their parts joined with "_".
class FirebaseHandler : public Component {
 public:
  // The newest; every one is kept across scene loads.
  static inline Ref<FirebaseHandler> instance;

  void LogCustomEvent(std::string_view modeName, std::string_view status, int levelNo);
  void LogCustomEvent(std::string_view modeName, std::string_view dinoName, std::string_view status,
                      int levelNo);

 private:
  void OnCreate() override;
};

// The second ad network's analytics hooks. They send nothing.
class HalvixAnalyticsEvents : public Component {
 public:
  static void GameStartEvent() {}
  static void LevelStartEvent(int /*levelNum*/) {}
  static void LevelCompleteEvent(int /*levelNum*/) {}
  static void LevelFailed(int /*levelNum*/) {}
  static void ScreenVisit(std::string_view /*screenName*/) {}
  static void CustomEvent(std::string_view /*eventName*/, std::string_view /*eventType*/,
                          int /*eventData*/) {}

 private:
  void OnCreate() override;
};

// Starts crash reporting once the client's dependencies are found.
class FirebaseCrashlytics : public Component {
 public:
  Ref<RemoteConfig> client;

  // Notes in any later crash report that this screen or mode has started.
  static void MarkStart(std::string_view key);

 private:
  void OnStart() override;
  void OnDependenciesChecked(const std::string& reason);
};

}  // namespace fern
