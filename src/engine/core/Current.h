#pragma once

#include <stdexcept>

namespace fern {

// Base of the engine's systems. The Engine owns one of each; the free functions that the game calls
// (time::Delta, store::GetInt) reach it through Get.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static bool Exists() { return current != nullptr; }
  static T& Get() {
    if (!current) throw std::logic_error("no engine is running");
    return static_cast<T&>(*current);
  }

 protected:
  Current() {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
  }
  ~Current() { current = nullptr; }

 private:
  static inline Current* current = nullptr;
};

}  // namespace fern
