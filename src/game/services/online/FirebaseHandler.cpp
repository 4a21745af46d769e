/*
 * Sends level events to analytics and starts crash reporting after a dependency check. Both
 * LogCustomEvent forms end in the same format string, because the longer one folds the creature's
 * name into the mode name first.
 */
#include "game/services/online/FirebaseHandler.h"

#include "clients/online/Analytics.h"
#include "clients/online/CrashReports.h"
#include "clients/online/RemoteConfig.h"
#include "engine/scene/Scene.h"
#include "game/services/OnMainThread.h"
#include "game/shared/Settings.h"

namespace fern {

void FirebaseHandler::OnCreate() {
  KeepAcrossLoads(object);
  instance = this;
}

void FirebaseHandler::LogCustomEvent(std::string_view modeName, std::string_view status,
                                     int levelNo) {
  Analytics::LogEvent(fmt::format("{}_{}_{}", modeName, status, levelNo));
}

// The parts "Hunt", "Trex", "Level_Start" and 3 become "Hunt_Trex_Level_Start_3".
void FirebaseHandler::LogCustomEvent(std::string_view modeName, std::string_view dinoName,
                                     std::string_view status, int levelNo) {
  LogCustomEvent(fmt::format("{}_{}", modeName, dinoName), status, levelNo);
}

void HalvixAnalyticsEvents::OnCreate() { KeepAcrossLoads(object); }

void FirebaseCrashlytics::MarkStart(std::string_view key) {
  crash::SetCustomKey(key, "StartFunction");
}

void FirebaseCrashlytics::OnStart() {
  // The check answers later, through OnMainThread, with an empty reason for success.
  client->CheckDependencies(OnMainThread(Ref(this), &FirebaseCrashlytics::OnDependenciesChecked));
}

void FirebaseCrashlytics::OnDependenciesChecked(const std::string& reason) {
  if (!reason.empty()) return log::Error("Could not resolve all Firebase dependencies: {}", reason);
  // Without a log folder in the settings, reporting is not started even when the check succeeds.
  if (!settings.logFolder.empty()) crash::StartReporting(settings.logFolder);
}

}  // namespace fern
