#pragma once

#include <memory>

namespace fern {

// The engine's handle on physics; the game uses Physics.h.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // Moves the bodies by one step, then reports the contacts that began and ended.
  void Step();
  // After a frame's steps: shows each body between its last two poses.
  void PlaceBodies();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace fern
