/*
 * Runs routines and delayed calls from one map keyed by a rising id. Start and Call add entries,
 * and RunDue walks the map and passes those that are due to Resume or Fire, which set the next due
 * time or mark the entry stopped. Stopping only sets a flag, so a task may stop itself or another
 * during that walk, and Sweep erases the dead entries afterwards.
 */
#include "engine/scene/Scheduler.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace fern {
namespace {

// Sixty frames of a sixtieth of a second must count as a second, whatever the rounding.
constexpr double Tolerance = 1e-5;

}  // namespace

bool Task::IsRunning() const { return Scheduler::Get().IsRunning(*this); }

void Task::Stop() const { Scheduler::Get().Stop(*this); }

Task Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.object.ActiveInHierarchy()) return {};
  const Task task(++lastId);
  // The routine runs up to its first wait right here, before the caller has the task in hand.
  Resume(entries[task.id] = {.owner = owner, .routine = std::move(routine)});
  return task;
}

Task Scheduler::Call(Component& owner, float delay, float interval, std::function<void()> call) {
  const Task task(++lastId);
  Entry& entry = entries[task.id] = {.owner = owner, .call = std::move(call), .interval = interval};
  Postpone(entry, Seconds(delay));
  return task;
}

bool Scheduler::IsRunning(Task task) const {
  const auto found = entries.find(task.id);
  return found != entries.end() && IsAlive(found->second);
}

void Scheduler::Stop(Task task) {
  if (const auto found = entries.find(task.id); found != entries.end())
    found->second.stopped = true;
}

void Scheduler::StopRoutines(const Component& owner) {
  for (auto& [id, entry] : entries) {
    if (!entry.call && entry.owner.Get() == &owner) entry.stopped = true;
  }
}

void Scheduler::StopCalls(const Component& owner) {
  for (auto& [id, entry] : entries) {
    if (entry.call && entry.owner.Get() == &owner) entry.stopped = true;
  }
}

void Scheduler::RunDue() {
  const Clock& clock = Clock::Get();
  for (auto& [id, entry] : entries) {
    const double now = entry.realTime ? clock.realNow : clock.now;
    // Tasks started during this walk get higher ids, so the loop still reaches them;
    // `waitingSince` holds them back until a later frame, even with a wait of 0.
    if (entry.waitingSince == clock.frame || now + Tolerance < entry.due) continue;
    if (IsAlive(entry)) entry.call ? Fire(entry) : Resume(entry);
  }
}

void Scheduler::Sweep() {
  std::erase_if(entries, [](const auto& item) { return !IsAlive(item.second); });
}

bool Scheduler::IsAlive(const Entry& entry) {
  if (entry.stopped || !entry.owner) return false;
  if (entry.call) return true;
  const Routine::promise_type& promise = entry.routine.handle.promise();
  return !promise.hasSubject || promise.subject;
}

void Scheduler::Postpone(Entry& entry, Wait wait) {
  const Clock& clock = Clock::Get();
  entry.realTime = wait.realTime;
  entry.due = (wait.realTime ? clock.realNow : clock.now) + wait.seconds;
  entry.waitingSince = clock.frame;
}

void Scheduler::Resume(Entry& entry) {
  const Routine::Handle handle = entry.routine.handle;
  handle.resume();
  if (!handle.done()) return Postpone(entry, handle.promise().wait);
  // An error is kept in the promise until the routine is done, then rethrown inside Guarded with
  // the owner.
  entry.stopped = true;
  if (const std::exception_ptr error = handle.promise().error) {
    Guarded([&] { std::rethrow_exception(error); }, entry.owner.Get());
  }
}

void Scheduler::Fire(Entry& entry) {
  // Counts from the old due time, not from now, so late frames cause no drift: due at 2.0 with an
  // interval of 0.5 and run at 2.01, it is next due at 2.5.
  entry.due += entry.interval;
  // Set before the call, so that a Stop made from inside it is not overwritten.
  entry.stopped = entry.interval <= 0;
  Guarded(entry.call, entry.owner.Get());
}

}  // namespace fern
