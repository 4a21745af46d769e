#pragma once

#include <atomic>

#include "clients/online/RemoteConfig.h"
#include "game/services/online/RemoteKeys.h"

namespace fern {

// Fetches the remote flags once in every period online, and logs plain analytics events.
class FirebaseManager : public Component, public RemoteValues {
 public:
  static inline Ref<FirebaseManager> Instance;
  static inline std::atomic<bool> isInitialized = false;
  // The fields hold the values of a fetch in this period online.
  static inline std::atomic<bool> isVariablesFetched = false;

  Ref<RemoteConfig> client;
  std::string defaultADUrl;
  std::string defaultClickURL;
  bool isStartInitializeFirebase = false;

  void LogEvent(const std::string& Msg);

 private:
  void OnStart() override;
  void OnFrame() override;
  void FireBaseInitilization();
  void TakeFetch(int period, RemoteConfig::Status status, const RemoteValues& values);

  int onlinePeriod = 0;
};

}  // namespace fern
