#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/store/SaveFile.h"

namespace fern {

// Takes each frame's changes to the disk on a thread of its own. What cannot be written is kept and
// tried again, together with all that came after it.
class SaveWriter {
 public:
  explicit SaveWriter(std::unique_ptr<SaveFile> file);
  // Makes a last attempt at whatever is left.
  ~SaveWriter();

  void Submit(StoredValues changes);
  // True once for every spell in which writing fails.
  bool TakeAlarm() { return alarm.exchange(false); }

 private:
  void Serve();
  bool TryWrite(const StoredValues& changes);

  std::unique_ptr<SaveFile> file;
  std::mutex mutex;
  std::condition_variable changed;
  StoredValues waiting;
  bool closing = false;
  bool failing = false;
  std::atomic<bool> alarm = false;
  std::thread thread;
};

}  // namespace fern
