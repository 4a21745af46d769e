/*
 * Keeps assets by type and key, and makes each one on a worker thread or in the thread that first
 * needs it. Declare creates a slot and may queue it; a worker or Await then runs Make, which
 * stores the value or the error and queues the slots that waited for it. Scene counts and
 * reference counts decide what ReleaseEarlierScenes drops. Make takes the library's lock while
 * `making` is held, so code that holds the library's lock must never take a slot's `making`.
 */
#include "engine/core/Asset.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Memory.h"

namespace fern {

// One asset: how to make it and, once `ready`, its value or the exception its maker threw. `ready`
// is set last, so a thread that sees it finds the result already written.
class AssetSlot {
 public:
  assets::Maker make;
  std::shared_ptr<const void> value;
  std::exception_ptr error;
  std::mutex making;
  std::atomic<bool> ready = false;
  assets::Kind kind = assets::Kind::Lasting;
  bool bulky = false;
  // These are the library's, under its lock.
  bool queued = false;
  // The scene count when the asset was declared or last looked up.
  int lastScene = 0;
  // Background work on this slot waits until that one is ready.
  std::shared_ptr<AssetSlot> after;
  // Weak, so that waiting does not keep an abandoned asset alive.
  std::vector<std::weak_ptr<AssetSlot>> followers;

  // The caller holds `making`.
  void Make();
};

namespace assets {
namespace {

// The cores this process may use, which a container or taskset can make fewer than the machine's.
unsigned UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
  return std::thread::hardware_concurrency();
}

// Linux applies a niceness set by thread id to that thread alone, so the main thread keeps its
// own.
constexpr int BackgroundNice = 4;
constexpr int BulkyAtOnce = 2;

// A pool of threads that share one queue. Serve is the loop of both the workers and Drain, so a
// thread that waits for the work helps with it.
class Workers {
 public:
  Workers() {
    for (unsigned i = 0; i < std::max(UsableCores(), 2U); ++i) {
      threads.emplace_back([this] {
        // Behind the main thread, so that what it draws meanwhile keeps its pace.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice);
        Serve([this] { return stopping; });
      });
    }
  }

  ~Workers() {
    {
      // Under the lock, so that a worker about to sleep cannot miss the change. Jobs not yet
      // started are dropped.
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Add(std::function<void()> job, bool urgent = false, bool bulky = false) {
    {
      const std::scoped_lock lock(mutex);
      jobs.insert(urgent ? jobs.begin() : jobs.end(), {std::move(job), bulky});
      // Counts queued and running jobs alike; Serve lowers it only after a job has run.
      ++pending;
    }
    changed.notify_all();
  }

  void Drain() {
    Serve([this] { return pending == 0; });
  }

  int Pending() const { return pending; }
  int Count() const { return static_cast<int>(threads.size()); }

 private:
  struct Job {
    std::function<void()> run;
    bool bulky = false;
  };

  // The caller holds the lock.
  std::deque<Job>::iterator NextJob() {
    // Light jobs overtake bulky ones while two of those are running.
    return std::ranges::find_if(
        jobs, [this](const Job& job) { return !job.bulky || bulkyRunning < BulkyAtOnce; });
  }

  void Serve(const std::function<bool()>& finished) {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return finished() || NextJob() != jobs.end(); });
      if (finished()) return;
      const auto next = NextJob();
      Job job = std::move(*next);
      jobs.erase(next);
      bulkyRunning += job.bulky;
      // Jobs run unlocked, so that other threads can take work and a job can add more.
      lock.unlock();
      job.run();
      // Lets go of what the job captured before `pending` falls, so that no finished job still
      // holds a slot when Drain returns.
      job.run = nullptr;
      lock.lock();
      bulkyRunning -= job.bulky;
      // A bulky job that was held back may start now.
      if (--pending == 0 || job.bulky) changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  int bulkyRunning = 0;
  std::atomic<int> pending = 0;
  bool stopping = false;
  std::vector<std::thread> threads;
};

struct Library {
  std::mutex mutex;
  // `std::less<>` lets a `string_view` be looked up without building a string.
  std::map<std::type_index, std::map<std::string, std::shared_ptr<AssetSlot>, std::less<>>> slots;
  std::vector<std::weak_ptr<AssetSlot>> scaffolding;
  int scene = 0;
  // While set, every declared asset is queued; otherwise only the lasting ones are, and the rest
  // wait for Await.
  bool presenting = false;
  // Since the scaffolding was last removed.
  bool hasWorked = false;
  // Declared last and so destroyed first: its threads are joined while the slots and the mutex
  // still exist.
  Workers workers;

  // The caller holds the lock.
  void Queue(const std::shared_ptr<AssetSlot>& slot) {
    // Stays set once the asset is made, so queuing it again does nothing.
    if (std::exchange(slot->queued, true)) return;
    // The slot is parked, still marked as queued, until QueueFollowers clears the mark and queues
    // it again. This does not queue the asset it waits for.
    if (slot->after && !slot->after->ready) {
      slot->after->followers.push_back(slot);
      return;
    }
    hasWorked = true;
    // The job shares ownership of the slot. If Await was quicker, Make finds it ready and returns.
    workers.Add(
        [slot] {
          const std::scoped_lock making(slot->making);
          slot->Make();
        },
        false, slot->bulky);
  }

  void QueueFollowers(AssetSlot& made) {
    const std::scoped_lock lock(mutex);
    for (const auto& follower : std::exchange(made.followers, {})) {
      if (const auto slot = follower.lock()) {
        slot->queued = false;
        Queue(slot);
      }
    }
  }
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace
}  // namespace assets

void AssetSlot::Make() {
  // Checked again under `making`, since another thread may have made it while this one waited for
  // the lock.
  if (ready) return;
  try {
    value = make();
  } catch (...) {
    // A failure counts as made: followers go ahead, and Await rethrows it to each caller.
    error = std::current_exception();
  }
  // Must precede QueueFollowers. A slot queued at this moment then either sees `ready` or is
  // already among the followers when they are collected.
  ready = true;
  assets::TheLibrary().QueueFollowers(*this);
}

namespace assets {

std::shared_ptr<AssetSlot> Lookup(const std::type_info& type, std::string_view key) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  const auto& slots = library.slots[type];
  const auto found = slots.find(key);
  if (found == slots.end()) return nullptr;
  // Being looked up counts as use in this scene and protects the asset from ReleaseEarlierScenes.
  found->second->lastScene = library.scene;
  return found->second;
}

std::shared_ptr<AssetSlot> Declare(const std::type_info& type, std::string_view key, Maker make,
                                   Kind kind, bool bulky, std::shared_ptr<AssetSlot> after) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  std::shared_ptr<AssetSlot>& slot = library.slots[type][std::string(key)];
  // The first declaration wins; a later maker and its options are ignored.
  if (slot) return slot;
  slot = std::make_shared<AssetSlot>();
  slot->make = std::move(make);
  slot->kind = kind;
  slot->bulky = bulky;
  slot->after = std::move(after);
  slot->lastScene = library.scene;
  if (kind == Kind::Scaffolding) library.scaffolding.push_back(slot);
  if (library.presenting || kind == Kind::Lasting) library.Queue(slot);
  return slot;
}

// The slot is not entered in the library and has no maker, so Discard leaves it alone.
std::shared_ptr<AssetSlot> Wrap(std::shared_ptr<const void> value) {
  auto slot = std::make_shared<AssetSlot>();
  slot->value = std::move(value);
  slot->ready = true;
  return slot;
}

const void* Await(AssetSlot& slot) {
  if (!slot.ready) {
    // Waits if a worker is making it, and otherwise makes it right here, without regard to the
    // queue or `after`.
    const std::scoped_lock making(slot.making);
    slot.Make();
  }
  if (slot.error) std::rethrow_exception(slot.error);
  return slot.value.get();
}

bool IsReady(const AssetSlot& slot) { return slot.ready; }

void Discard(AssetSlot& slot) {
  const std::scoped_lock making(slot.making);
  if (!slot.make) return;
  // The maker is kept, so the next Await makes the value again.
  slot.ready = false;
  slot.value = nullptr;
}

std::vector<std::shared_ptr<AssetSlot>> AllReady(const std::type_info& type) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  std::vector<std::shared_ptr<AssetSlot>> ready;
  for (const auto& [key, slot] : library.slots[type]) {
    if (slot->ready) ready.push_back(slot);
  }
  return ready;
}

void BeginScene() {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  ++library.scene;
}

void ReleaseEarlierScenes() {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  const auto isAbandoned = [&](const auto& entry) {
    const auto& slot = entry.second;
    // A count of 1 means that only the library holds the slot; handles, queued jobs and other
    // slots would add to it.
    return slot->kind != Kind::Lasting && slot->lastScene < library.scene && slot.use_count() == 1;
  };
  // An asset's maker holds those that it reads, so the end of one may free others.
  for (size_t released = 1; std::exchange(released, 0) > 0;) {
    for (auto& [type, slots] : library.slots) released += std::erase_if(slots, isAbandoned);
  }
  std::erase_if(library.scaffolding, [](const auto& slot) { return slot.expired(); });
}

void RemoveScaffolding() {
  Library& library = TheLibrary();
  // A running or queued maker may still read the scaffolding.
  if (library.workers.Pending() > 0) return;
  for (const auto& known : library.scaffolding) {
    if (const auto slot = known.lock(); slot && slot->ready) Discard(*slot);
  }
  if (std::exchange(library.hasWorked, false) && library.presenting) memory::Trim();
}

void SetPresenting(bool presenting) {
  Library& library = TheLibrary();
  const std::scoped_lock lock(library.mutex);
  library.presenting = presenting;
  if (!presenting) return;
  for (const auto& [type, slots] : library.slots) {
    // Catches up on what was declared while not presenting; slots queued before are passed over.
    for (const auto& [key, slot] : slots) library.Queue(slot);
  }
}

int Pending() { return TheLibrary().workers.Pending(); }

void FinishAll() { TheLibrary().workers.Drain(); }

// Runs `body` for 0 to count - 1 and returns when all calls are done. The caller takes indices
// too, so it finishes even if every worker is busy.
void ParallelFor(int count, const std::function<void(int)>& body) {
  struct Progress {
    std::atomic<int> next = 0;
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::exception_ptr error;
  };
  // A worker that comes too late finds no index left and never touches `body`.
  const auto progress = std::make_shared<Progress>();
  const auto work = [progress, count, &body] {
    for (int i = progress->next++; i < count; i = progress->next++) {
      try {
        body(i);
      } catch (...) {
        const std::scoped_lock lock(progress->mutex);
        // The other indices still run; if several fail, the last error stored is the one thrown.
        progress->error = std::current_exception();
      }
      // Counts failed calls too, or the wait below would never end.
      if (++progress->done == count) progress->done.notify_all();
    }
  };
  Workers& workers = TheLibrary().workers;
  // The caller is one of the threads, so a count of 3 asks for at most 2 helpers. They go to the
  // front of the queue.
  for (int i = 1; i < std::min(count, workers.Count()); ++i) workers.Add(work, true);
  work();
  // `wait` sleeps only while the value is still the one just read, so a finish in between is not
  // missed.
  for (int done = progress->done; done < count; done = progress->done) progress->done.wait(done);
  if (progress->error) std::rethrow_exception(progress->error);
}

}  // namespace assets
}  // namespace fern
