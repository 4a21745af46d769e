#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/os/Threads.h"
#include "engine/scene/Component.h"

namespace fern {

// Keeps named events on this machine, as a JSON object a line. Nothing is sent anywhere.
class Analytics : public Component {
 public:
  // Empty writes no file. A full one moves to `file`.1, over the one before.
  std::filesystem::path file;
  uintmax_t maxFileBytes = 256 << 10;

  // Goes to the running client, if there is one.
  static void LogEvent(const std::string& name);
  // Those of this run.
  const std::vector<std::string>& Events() const { return events; }

 private:
  void OnCreate() override { running = this; }
  void Append(const std::string& line) const;

  static inline Ref<Analytics> running;
  std::vector<std::string> events;
  WorkerThread thread;
};

}  // namespace fern
