/*
 * Turns each period online into one fetch of the remote values. OnFrame notices the network coming
 * and going, FireBaseInitilization checks the dependencies, and the free functions fetch and read
 * on the client's thread. TakeFetch then receives the result on the main thread, and the period
 * number bound to the request lets it drop a late answer.
 */
#include "game/services/online/FirebaseManager.h"

#include "clients/online/Analytics.h"
#include "engine/os/Os.h"
#include "game/services/OnMainThread.h"
#include "game/services/Singleton.h"

namespace fern {
namespace {

// Everything here runs on the client's thread, and touches only the client and the log.
using Deliver = std::function<void(RemoteConfig::Status status, RemoteValues values)>;

RemoteValues ReadValues(const RemoteConfig& client) {
  RemoteValues values;
  // The tables pair a key with a pointer to member, so a new row is read here without further
  // code.
  for (const RemoteFlag& flag : RemoteFlags)
    values.*flag.field = client.GetBool(std::string(flag.key));
  for (const RemoteText& text : RemoteTexts)
    values.*text.field = client.GetString(std::string(text.key));
  return values;
}

void CheckStatusOfFetching(RemoteConfig& client, const RemoteConfig::FetchInfo& info,
                           const Deliver& deliver) {
  switch (info.status) {
    case RemoteConfig::Status::Success:
      // Fetched values take effect only once activated, so this must come before ReadValues.
      client.Activate();
      return deliver(info.status, ReadValues(client));
    case RemoteConfig::Status::Pending:
      log::Info("Latest Fetch Call Still Pending...");
      break;
    case RemoteConfig::Status::Throttled:
      log::Info("Fetch Throttled Until {}", info.throttledUntil);
      break;
    case RemoteConfig::Status::Error:
      log::Info("Fetch Failed For Unknown Reason...");
      break;
  }
  // Outcomes other than success carry empty values, which TakeFetch does not look at.
  deliver(info.status, {});
}

void StartFetching(RemoteConfig& client, RemoteConfig::Values defaults, const Deliver& deliver) {
  // The text defaults arrive in the argument and the flags join them here, so that one SetDefaults
  // call registers both.
  for (const RemoteFlag& flag : RemoteFlags) defaults[std::string(flag.key)] = flag.byDefault;
  client.SetDefaults(std::move(defaults));
  log::Debug("Remote-Config Ready!");
  log::Debug("Fetching Remote-Config Data...");
  client.Fetch(
      [&client, deliver](const auto& info) { CheckStatusOfFetching(client, info, deliver); });
  log::Debug("Firebase Successfully Initialized...");
}

}  // namespace

void FirebaseManager::OnStart() {
  // A component that fails to register leaves before the next line, so it cannot reset the flags
  // that the registered one shares.
  if (!RegisterSingleton(Instance, *this, Lifetime::App)) return SetEnabled(false);
  isInitialized = isVariablesFetched = false;
}

void FirebaseManager::OnFrame() {
  if (!os::IsReachable()) {
    // The exchange lets the period advance once for each loss of connection, not on every offline
    // frame. It also clears the way for a new fetch when the network returns.
    if (std::exchange(isStartInitializeFirebase, false)) ++onlinePeriod;
    isInitialized = isVariablesFetched = false;
  } else if (!std::exchange(isStartInitializeFirebase, true)) {
    FireBaseInitilization();
  }
}

void FirebaseManager::FireBaseInitilization() {
  const Deliver deliver = OnMainThread(Ref(this), &FirebaseManager::TakeFetch, onlinePeriod);
  const RemoteConfig::Values texts{{"ADUrl", defaultADUrl}, {"ClickURL", defaultClickURL}};
  // The callbacks hold a plain reference to the client, so it must outlive a pending check or
  // fetch.
  client->CheckDependencies([&config = *client, texts, deliver](const std::string& reason) {
    if (reason.empty()) {
      StartFetching(config, texts, deliver);
    } else {
      log::Error("Could not resolve all Firebase dependencies: {}", reason);
    }
    isInitialized = reason.empty();
  });
}

// The values are taken over here, on the main thread, so that no rule sees half of them.
void FirebaseManager::TakeFetch(int period, RemoteConfig::Status status,
                                const RemoteValues& values) {
  // A fetch begun in period 0 that answers after the connection dropped finds onlinePeriod at 1
  // and is ignored.
  if (period != onlinePeriod) return;
  const bool succeeded = status == RemoteConfig::Status::Success;
  if (succeeded) {
    log::Debug("{}", values.OffMenuAds);
    log::Debug("{}", values.DisableJoyStick);
    // Only the RemoteValues base is assigned; the component's own members stay as they are.
    static_cast<RemoteValues&>(*this) = values;
    log::Debug("Fetched Successfully...");
  } else if (status != RemoteConfig::Status::Pending) {
    // The fields may still hold values from an earlier period. A failed or throttled fetch clears
    // just this one.
    isOnlyHalvixAds = false;
  }
  // Set after the fields, so whoever sees it true finds them filled.
  isVariablesFetched = succeeded;
}

void FirebaseManager::LogEvent(const std::string& Msg) {
  log::Debug("{}", Msg);
  Analytics::LogEvent(Msg);
}

}  // namespace fern
