#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace fern {

// A call of `method` on `target` with fixed arguments, for a button or an animation event. A method
// that is a routine is started on its component.
template <class T, class Method, class... Fixed>
requires std::is_member_function_pointer_v<Method> std::function<void()> Bind(Ref<T> target,
                                                                              Method method,
                                                                              Fixed... fixed) {
  return [=] {
    if constexpr (std::is_same_v<std::invoke_result_t<Method, T&, const Fixed&...>, Routine>) {
      target->Start(std::invoke(method, *target, fixed...));
    } else {
      std::invoke(method, *target, fixed...);
    }
  };
}

// Bindings that run in order; one that fails does not keep the next from running.
template <class... Args>
class Event {
 public:
  void Add(std::function<void(Args...)> binding) { bindings.push_back(std::move(binding)); }
  void Clear() { bindings.clear(); }
  bool Empty() const { return bindings.empty(); }

  void operator()(Args... args) const {
    // A copy, since a binding may bind more.
    for (const auto& binding : std::vector(bindings)) Guarded([&] { binding(args...); });
  }

 private:
  std::vector<std::function<void(Args...)>> bindings;
};

}  // namespace fern
