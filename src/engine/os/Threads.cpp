/*
 * Passes work between threads through two queues, each under its own mutex: RunPosted drains one,
 * and a worker's Serve loop the other. In a repeatable run worker jobs go to the first queue and
 * no thread starts.
 */
#include "engine/os/Threads.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Failure.h"

namespace fern {

void MainThread::Post(std::function<void()> call) {
  MainThread& self = Get();
  const std::scoped_lock lock(self.mutex);
  self.posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
  std::unique_lock lock(mutex);
  // Taking the whole list and unlocking lets a call post again without a deadlock; the new call
  // waits for the next RunPosted.
  const std::vector<std::function<void()>> calls = std::exchange(posted, {});
  lock.unlock();
  for (const auto& call : calls) Guarded(call);
}

WorkerThread::~WorkerThread() {
  {
    // Without the lock, Serve could check its condition just before the stop and then sleep
    // through the notification.
    const std::scoped_lock lock(mutex);
    stop.request_stop();
  }
  changed.notify_one();
  if (thread.joinable()) thread.join();
}

void WorkerThread::Run(std::function<void()> job) {
  if (MainThread::Get().repeatable) {
    // The token outlives the worker, so a job still queued when the worker is destroyed does
    // nothing.
    return MainThread::Post([job = std::move(job), token = StopToken()] {
      if (!token.stop_requested()) job();
    });
  }
  const std::scoped_lock lock(mutex);
  jobs.push_back(std::move(job));
  if (!thread.joinable()) thread = std::thread([this] { Serve(); });
  changed.notify_one();
}

void WorkerThread::Serve() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stop.stop_requested() || !jobs.empty(); });
    if (stop.stop_requested()) return;
    const std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    // Unlocked while the job runs, so that Run does not block on it.
    lock.unlock();
    try {
      job();
    } catch (const std::exception& error) {
      log::Error("A background job failed: {}", error.what());
    }
    lock.lock();
  }
}

}  // namespace fern
