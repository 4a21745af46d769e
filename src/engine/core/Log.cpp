/*
 * Sends each line that passes the level to standard error and, once a file is open, to that file
 * too. The outputs are made on first use and share one mutex, so lines from several threads reach
 * both in the same order.
 */
#include "engine/core/Log.h"

#include <spdlog/async.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace fern::log {
namespace {

constexpr size_t MaxFileBytes = 1 << 20;
constexpr size_t QueuedLines = 256;

struct Outputs {
  std::mutex mutex;
  spdlog::logger console{"console", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  // The file is written by a thread of its own, so that a slow disk never costs a frame.
  std::shared_ptr<spdlog::details::thread_pool> fileThread;
  std::shared_ptr<spdlog::logger> file;

  Outputs() {
    console.set_pattern("[%l] %v");
    console.set_level(spdlog::level::debug);
  }
};

Outputs& Out() {
  static Outputs outputs;
  return outputs;
}

std::atomic<Level> lowestLevel = Level::Info;

}  // namespace

void SetLevel(Level lowest) { lowestLevel = lowest; }

bool Enabled(Level level) { return level >= lowestLevel; }

void OpenFile(const std::string& file) {
  try {
    // Opened before the lock and before anything is replaced, so a failure leaves an earlier file
    // in use.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, MaxFileBytes, 1);
    Outputs& out = Out();
    const std::scoped_lock lock(out.mutex);
    out.fileThread = std::make_shared<spdlog::details::thread_pool>(QueuedLines, 1);
    out.file = std::make_shared<spdlog::async_logger>(
        "file", sink, out.fileThread, spdlog::async_overflow_policy::overrun_oldest);
    out.file->set_pattern("%Y-%m-%d %T.%e [%l] %v");
    out.file->set_level(spdlog::level::debug);
    out.file->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& error) {
    // Leaving the try block has released the lock, which Warning takes again through Write.
    Warning("No log file: {}", error.what());
  }
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
  if (!Enabled(level)) return;
  const std::string line = fmt::vformat(format, arguments);
  // Relies on both enums rising in the same order: Warning is 2, and debug plus 2 is spdlog's
  // warn.
  const auto severity = spdlog::level::level_enum(spdlog::level::debug + static_cast<int>(level));
  Outputs& out = Out();
  const std::scoped_lock lock(out.mutex);
  out.console.log(severity, line);
  if (out.file) out.file->log(severity, line);
}

}  // namespace fern::log
