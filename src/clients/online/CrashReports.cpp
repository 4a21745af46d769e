/*
 * Installs handlers for fatal signals that write the signal, the custom keys and the call stack to
 * a file, then let the signal end the process. Ordinary code keeps the path and the key lines
 * ready in fixed buffers, so the handler only has to open, write and close. The file is created
 * only when a crash happens.
 */
#include "clients/online/CrashReports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <map>

namespace fern::crash {
namespace {

// A signal handler may not allocate, so all it writes is laid out beforehand.
char reportFile[4096];
char keyLines[4096];
char handlerStack[1 << 16];

constexpr std::pair<int, std::string_view> FatalSignals[] = {{SIGSEGV, "signal: SIGSEGV\n"},
                                                             {SIGABRT, "signal: SIGABRT\n"},
                                                             {SIGBUS, "signal: SIGBUS\n"},
                                                             {SIGFPE, "signal: SIGFPE\n"},
                                                             {SIGILL, "signal: SIGILL\n"}};

template <size_t Size>
void Fill(char (&buffer)[Size], const std::string& text) {
  // copy returns the number of characters written, at most Size - 1, so the terminator fits and
  // longer text is cut.
  buffer[text.copy(buffer, Size - 1)] = '\0';
}

void Put(int file, std::string_view text) {
  [[maybe_unused]] const ssize_t written = write(file, text.data(), text.size());
}

void Report(int signal) {
  if (const int file = open(reportFile, O_WRONLY | O_CREAT | O_TRUNC, 0600); file >= 0) {
    for (const auto& [number, line] : FatalSignals) {
      if (number == signal) Put(file, line);
    }
    Put(file, keyLines);
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), file);
    close(file);
  }
  // SA_RESETHAND has already restored the default action and SA_NODEFER leaves the signal
  // unblocked, so this ends the process with the original signal.
  raise(signal);
}

}  // namespace

void StartReporting(const std::filesystem::path& folder) {
  // The time is that of the start, not of the crash.
  Fill(reportFile, folder / fmt::format("crash-{}.txt", std::time(nullptr)));
  // Its first call loads a library, which a handler could not do.
  void* frame = nullptr;
  backtrace(&frame, 1);
  // A stack of its own lets the handler report an overflow too.
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  // An alternate stack that is already installed is kept. The setting belongs to the calling
  // thread alone.
  if (stack.ss_flags & SS_DISABLE) {
    stack = {.ss_sp = handlerStack, .ss_size = sizeof(handlerStack)};
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = Report;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  for (const auto& [signal, line] : FatalSignals) sigaction(signal, &action, nullptr);
}

void SetCustomKey(std::string_view key, std::string_view value) {
  static std::map<std::string, std::string> keys;
  // A repeated key replaces its value, and all the lines are then rebuilt in key order.
  keys[std::string(key)] = value;
  std::string lines;
  for (const auto& [name, text] : keys) lines += fmt::format("{}: {}\n", name, text);
  Fill(keyLines, lines);
}

}  // namespace fern::crash
