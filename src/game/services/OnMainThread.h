#pragma once

#include <functional>

#include "engine/os/Threads.h"
#include "engine/scene/Component.h"

namespace fern {

// A callback for another thread. It carries its arguments to the main thread and there calls
// `method` with `fixed` before them, unless the component is gone by then.
template <class T, class Method, class... Fixed>
auto OnMainThread(Ref<T> self, Method method, Fixed... fixed) {
  return [=](auto... arguments) {
    MainThread::Post([=] {
      if (self) Guarded([&] { std::invoke(method, *self, fixed..., arguments...); }, self.Get());
    });
  };
}

}  // namespace fern
