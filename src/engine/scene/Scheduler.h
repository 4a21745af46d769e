#pragma once

#include <functional>
#include <map>

#include "engine/core/Current.h"
#include "engine/scene/Routine.h"

namespace fern {

class Object;

// Runs routines and delayed calls when they are due, in the order they were started.
class Scheduler : public Current<Scheduler> {
 public:
  Task Start(Component& owner, Routine routine);
  // An `interval` above 0 repeats the call.
  Task Call(Component& owner, float delay, float interval, std::function<void()> call);

  bool IsRunning(Task task) const;
  void Stop(Task task);
  void StopRoutines(const Component& owner);
  void StopCalls(const Component& owner);

  void RunDue();
  // Frees what has ended or lost its owner. Never called from inside a task.
  void Sweep();

 private:
  struct Entry {
    Ref<Component> owner;
    Routine routine;
    std::function<void()> call;
    float interval = 0;
    double due = 0;
    bool realTime = false;
    int64_t waitingSince = 0;
    bool stopped = false;
  };

  static bool IsAlive(const Entry& entry);
  static void Postpone(Entry& entry, Wait wait);
  static void Resume(Entry& entry);
  static void Fire(Entry& entry);

  std::map<uint64_t, Entry> entries;
  uint64_t lastId = 0;
};

}  // namespace fern
