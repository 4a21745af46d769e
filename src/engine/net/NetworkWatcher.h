#pragma once

#include <atomic>
#include <thread>

namespace fern {

// Whether the machine is on any network, looked up once a second off the main thread. It only asks
// the system; nothing is sent.
class NetworkWatcher {
 public:
  NetworkWatcher();

  bool IsOnline() const { return online; }

 private:
  std::atomic<bool> online;
  std::jthread thread;
};

}  // namespace fern
