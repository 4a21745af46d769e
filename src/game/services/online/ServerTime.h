#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/net/Http.h"
#include "engine/os/Threads.h"
#include "engine/scene/Component.h"

namespace fern::ServerTime {

// Asks a web endpoint for the date and the time, once, when the game starts.
class TimeManager : public Component {
 public:
  static inline Ref<TimeManager> myinstance;

  // Empty makes no request.
  std::string url;
  std::map<std::string, std::string> headers;

  bool NetConnect = false;
  std::string TimeData;
  std::string CurrentDate;
  std::string CurrentTime;
  int Month = 0, Day = 0, Year = 0, Hour = 0, Minute = 0, Seconds = 0;

  // The request is made only if the routine is started.
  Routine GetTime();

  bool IsNetConnect() const { return NetConnect; }
  const std::string& GetCurrentTimeNow() const { return CurrentTime; }
  int GetMonthNow() const { return Month; }
  int GetDayNow() const { return Day; }
  int GetYearNow() const { return Year; }
  int GetHour() const { return Hour; }
  int GetMinute() const { return Minute; }
  int GetSecond() const { return Seconds; }
  // 14 July 2024 is 7142024.
  int GetCurrentDateNow() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void Send();
  void Receive(const http::Reply& reply) { answer = reply; }
  void Read(const http::Reply& reply);

  std::optional<http::Reply> answer;
  WorkerThread thread;
};

}  // namespace fern::ServerTime
