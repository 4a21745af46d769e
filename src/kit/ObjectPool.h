#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

// Keeps a ring of copies of each template, and hands out the one that was used longest ago.
// A copy goes back by being deactivated.
class ObjectPool : public Component {
 public:
  // Returns the pool index. No template has index 0.
  int Register(Template recipe, int copies);
  // Active, without a parent, and freshly enabled. Throws on an unknown index.
  Object& Take(int poolIndex, Vec3 position, Quat rotation);

 private:
  struct Ring {
    Template recipe;
    std::vector<Ref<Object>> copies;
    size_t next = 0;
  };

  std::vector<Ring> rings;
};

}  // namespace fern
