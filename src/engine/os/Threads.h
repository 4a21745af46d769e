#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/core/Current.h"

namespace fern {

// Carries calls from other threads into the start of the next frame.
class MainThread : public Current<MainThread> {
 public:
  explicit MainThread(bool repeatable) : repeatable(repeatable) {}

  // Safe on any thread.
  static void Post(std::function<void()> call);
  void RunPosted();

  const bool repeatable;

 private:
  std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

// A thread that runs jobs one after another. In a repeatable run there is none: the jobs take their
// turn on the main thread. Destroying it asks the running job to stop and drops the rest.
class WorkerThread {
 public:
  WorkerThread() = default;
  ~WorkerThread();

  // Safe on any thread.
  void Run(std::function<void()> job);
  // For jobs that wait on something.
  std::stop_token StopToken() const { return stop.get_token(); }

 private:
  void Serve();

  std::stop_source stop;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  std::thread thread;
};

}  // namespace fern
