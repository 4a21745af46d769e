#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace fern {

class Component;

// What a routine can `co_await`. A wait of 0 or less lasts a frame.
//
// GCC 12 miscompiles anything cleverer, so: `co_await` stands as a statement of its own with plain
// arguments, a condition is awaited by `while (!ready) co_await NextFrame();`, and no lambda is a
// routine. Routines take their parameters by value.
struct Wait {
  float seconds = 0;
  bool realTime = false;
};
inline Wait Seconds(float seconds) { return {seconds, false}; }
inline Wait RealSeconds(float seconds) { return {seconds, true}; }
inline Wait NextFrame() { return {0, true}; }

// A function that resumes across frames. It does nothing until a component starts it.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    promise_type() = default;
    // A component's routine may be started on another one; it must not outlive either.
    // GCC 12 hands `*this` over with a type that no trait can read, but its address is sound.
    template <class Self, class... Args>
    explicit promise_type(Self&& self, Args&&...) {
      if constexpr (std::is_convertible_v<decltype(&self), Component*>) {
        subject = &self;
        hasSubject = true;
      }
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Wait wait;
    std::exception_ptr error;
    Ref<Component> subject;
    bool hasSubject = false;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// A started routine or a delayed call. Stopping one that has ended does nothing.
class Task {
 public:
  Task() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Scheduler;
  explicit Task(uint64_t id) : id(id) {}

  uint64_t id = 0;
};

}  // namespace fern
