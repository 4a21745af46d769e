/*
 * Passes changed values to a thread that writes them to disk. Submit and the destructor alter the
 * shared state under the mutex and wake Serve, which takes all that is waiting and writes it with
 * the mutex released, so Submit need not wait for the disk.
 */
#include "engine/store/SaveWriter.h"

#include <utility>

#include "engine/core/Log.h"

namespace fern {
namespace {

constexpr std::chrono::seconds RetryDelay{1};

}  // namespace

// The thread is the last member, so all that Serve uses is built before it starts.
SaveWriter::SaveWriter(std::unique_ptr<SaveFile> file)
    : file(std::move(file)), thread([this] { Serve(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::scoped_lock lock(mutex);
    closing = true;
  }
  changed.notify_one();
  thread.join();
}

void SaveWriter::Submit(StoredValues changes) {
  const std::scoped_lock lock(mutex);
  // A merge keeps the target's values, so the newer ones win.
  changes.merge(waiting);
  waiting = std::move(changes);
  changed.notify_one();
}

void SaveWriter::Serve() {
  std::unique_lock lock(mutex);
  for (bool last = false; !last;) {
    changed.wait(lock, [this] { return closing || !waiting.empty(); });
    // Read before the write: closing during it brings one more round for what is left.
    last = closing;
    StoredValues batch = std::exchange(waiting, {});
    lock.unlock();
    const bool written = batch.empty() || TryWrite(batch);
    lock.lock();
    if (written) continue;
    // Values submitted during the write stay, and the failed batch only fills in the other keys.
    waiting.merge(batch);
    changed.wait_for(lock, RetryDelay, [this] { return closing; });
  }
}

bool SaveWriter::TryWrite(const StoredValues& changes) {
  try {
    file->Write(changes);
    failing = false;
  } catch (const std::exception& error) {
    if (std::exchange(failing, true)) return false;
    log::Warning("Progress cannot be saved: {}", error.what());
    alarm = true;
  }
  return !failing;
}

}  // namespace fern
