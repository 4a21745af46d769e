/*
 * Reads the system's network interfaces once a second on its own thread and keeps the answer in an
 * atomic flag, which the constructor fills before the thread starts.
 */
#include "engine/net/NetworkWatcher.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <condition_variable>

namespace fern {
namespace {

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool found = false;
  for (const ifaddrs* at = interfaces; at; at = at->ifa_next) {
    // An interface may have no address at all.
    const int family = at->ifa_addr ? at->ifa_addr->sa_family : AF_UNSPEC;
    // Both bits are masked, so a running loopback does not match.
    const bool connected = (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    found |= connected && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

NetworkWatcher::NetworkWatcher()
    : online(HasNetwork()), thread([this](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleeper;
        const auto stopped = [&] { return stop.stop_requested(); };
        // A timeout yields false and the loop goes on; a stop request wakes the wait and ends it.
        while (!sleeper.wait_for(lock, stop, std::chrono::seconds(1), stopped))
          online = HasNetwork();
      }) {}

}  // namespace fern
