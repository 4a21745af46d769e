/*
 * Fetches a text such as "7-14-2024/10:30:05" and splits it into date, time and six numbers.
 * GetTime sends the request to a worker and waits frame by frame until Receive, called through
 * OnMainThread, has filled the answer; Read then parses it. Until that happens the numbers stay 0.
 */
#include "game/services/online/ServerTime.h"

#include <sstream>

#include "engine/os/Os.h"
#include "game/services/OnMainThread.h"
#include "game/services/Singleton.h"

namespace fern::ServerTime {
namespace {

constexpr const char* DesktopBrowser =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/55.0.2883.87 Safari/537.36";

// Writes the number only on success. Trailing spaces are accepted and other leftovers are not: "14
// " gives 14, while "14x" and a value too large for an int are refused.
bool ReadNumber(const std::string& text, int& number) {
  std::istringstream stream(text);
  int read = 0;
  if (!(stream >> read) || !(stream >> std::ws).eof()) return false;
  number = read;
  return true;
}

// Stops at the first part that is missing or no number.
bool ReadNumbers(const std::string& text, char separator, std::initializer_list<int*> numbers) {
  std::istringstream stream(text);
  std::string part;
  return std::ranges::all_of(numbers, [&](int* number) {
    return std::getline(stream, part, separator) && ReadNumber(part, *number);
  });
}

}  // namespace

void TimeManager::OnCreate() {
  if (!RegisterSingleton(myinstance, *this, Lifetime::App)) SetEnabled(false);
}

void TimeManager::OnStart() {
  // Set before the routine starts, because Send copies the headers into its request.
  headers["User-Agent"] = DesktopBrowser;
  Start(GetTime());
}

Routine TimeManager::GetTime() {
  if (url.empty()) co_return;
  if (!os::IsReachable()) {
    NetConnect = false;
    co_return;
  }
  Send();
  while (!answer) co_await NextFrame();
  // Taking the reply out leaves the answer empty, so another run of the routine would wait for its
  // own reply.
  Read(*std::exchange(answer, {}));
}

void TimeManager::Send() {
  thread.Run(
      [request = http::Request{.url = url, .body = url, .headers = headers, .maxBytes = 1024},
       stop = thread.StopToken(), deliver = OnMainThread(Ref(this), &TimeManager::Receive)] {
        deliver(http::Perform(request, stop));
      });
}

void TimeManager::Read(const http::Reply& reply) {
  NetConnect = reply.error.empty();
  if (!NetConnect) return log::Warning("Server time: {}", reply.error);
  // The raw text is kept even if it proves malformed. Numbers read before the first bad part also
  // stay assigned.
  TimeData = reply.body;
  std::istringstream parts(TimeData);
  std::getline(parts, CurrentDate, '/');
  // After a final "/" the time is there, and empty.
  const bool hasTime = !parts.eof();
  if (hasTime) std::getline(parts, CurrentTime, '/');
  const bool whole = hasTime && ReadNumbers(CurrentDate, '-', {&Month, &Day, &Year}) &&
                     ReadNumbers(CurrentTime, ':', {&Hour, &Minute, &Seconds});
  if (!whole) log::Warning("Server time: the reply is malformed");
}

int TimeManager::GetCurrentDateNow() const {
  int joined = 0;
  // The digits are joined without padding, so the result has no fixed width. Before a reply, "000"
  // reads as 0.
  ReadNumber(fmt::format("{}{}{}", Month, Day, Year), joined);
  return joined;
}

}  // namespace fern::ServerTime
