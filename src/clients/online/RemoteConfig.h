#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "engine/os/Threads.h"
#include "engine/scene/Component.h"

namespace fern {

// Flags and texts by key, fetched as one JSON object. Safe on any thread; it calls back on its own.
class RemoteConfig : public Component {
 public:
  using Values = std::map<std::string, std::variant<bool, std::string>>;

  enum class Status { Success, Pending, Throttled, Error };
  struct FetchInfo {
    Status status = Status::Error;
    std::string throttledUntil;
  };

  // Without an address a fetch succeeds with `local`.
  std::string address;
  Values local;
  float timeoutSeconds = 10;

  // The reason is empty when the service can run.
  void CheckDependencies(std::function<void(std::string reason)> done);
  void SetDefaults(Values values);
  // Always asks the server. A value whose type differs from its default's fails the fetch.
  void Fetch(std::function<void(FetchInfo)> done);
  // Until then the getters answer from the fetch before.
  void Activate();

  bool GetBool(const std::string& key) const { return Get<bool>(key); }
  std::string GetString(const std::string& key) const { return Get<std::string>(key); }

 private:
  template <class T>
  T Get(const std::string& key) const {
    const std::scoped_lock lock(mutex);
    return std::get<T>(active.contains(key) ? active.at(key) : defaults.at(key));
  }
  FetchInfo Download();
  Values Parse(const std::string& text) const;

  mutable std::mutex mutex;
  Values defaults, fetched, active;
  WorkerThread thread;
};

}  // namespace fern
