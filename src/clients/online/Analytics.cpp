/*
 * Keeps the run's events in memory and, if a file is set, has a worker thread append each as a
 * line of JSON.
 */
#include "clients/online/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace fern {

void Analytics::LogEvent(const std::string& name) {
  if (!running) return;
  running->events.push_back(name);
  if (running->file.empty()) return;
  const nlohmann::json event{{"event", name}, {"time", time::Calendar()}};
  // Part of a name can come from the save, which need not hold valid UTF-8.
  const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  running->thread.Run([self = running.Get(), line] { self->Append(line); });
}

void Analytics::Append(const std::string& line) const {
  std::error_code missing;
  const uintmax_t size = std::filesystem::file_size(file, missing);
  // The newline is not in the sum, hence >=: at the default limit of 262144, 262100 bytes and a
  // line of 44 move the file first. A missing file skips this.
  if (!missing && size + line.size() >= maxFileBytes) {
    std::filesystem::rename(file, file.string() + ".1", missing);
  }
  std::ofstream(file, std::ios::app) << line << '\n';
}

}  // namespace fern
