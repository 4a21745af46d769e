#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

namespace fern {

// A real HTTP server on a free port of this machine. Add the routes, then start it.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    closing = true;
    stop();
  }

  // Returns its address.
  std::string Start() {
    const int port = bind_to_any_port("127.0.0.1");
    thread = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
    return fmt::format("http://127.0.0.1:{}", port);
  }

  // For a route that never answers.
  void Hang() const {
    while (!closing) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

 private:
  std::atomic<bool> closing = false;
  std::jthread thread;
};

}  // namespace fern
