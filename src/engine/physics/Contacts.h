#pragma once

#include <map>

#include "engine/physics/Proxy.h"

namespace fern {

// Finds, after each step, which colliders touch, and tells their objects what has changed.
class Contacts {
 public:
  void Update();

 private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    bool trigger = false;
    // Its normal points away from `second`. A trigger's has only the share of a sweep.
    ContactPoint touch;
  };
  using Pairs = std::map<std::pair<uint64_t, uint64_t>, Contact>;

  static void Find(Proxy& proxy, Pairs& found);
  static void Report(const Contact& contact, bool begins);

  Pairs touching;
};

}  // namespace fern
