#pragma once

#include "engine/core/Current.h"
#include "engine/physics/MovingBody.h"

namespace fern {

// Moves the enabled rigid bodies that are not kinematic.
class Dynamics : public Current<Dynamics> {
 public:
  Dynamics();

  void Add(RigidBody& body) { entries.push_back({&body}); }
  void Remove(RigidBody& body);

  void Step();
  void Place(float blend);

 private:
  struct Entry {
    RigidBody* body;
    std::unique_ptr<MovingBody> moving;
  };

  // Whether anything moves.
  bool Rewind();

  std::vector<Entry> entries;
};

}  // namespace fern
