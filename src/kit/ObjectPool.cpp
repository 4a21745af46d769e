/*
 * Makes copies when their turn first comes and afterwards reuses them in order.
 */
#include "kit/ObjectPool.h"

namespace fern {

int ObjectPool::Register(Template recipe, int copies) {
  rings.push_back({std::move(recipe), std::vector<Ref<Object>>(copies)});
  return static_cast<int>(rings.size());
}

Object& ObjectPool::Take(int poolIndex, Vec3 position, Quat rotation) {
  Ring& ring = rings.at(poolIndex - 1);
  // With 3 copies the fourth call takes the first again, even if it is still active, so a ring
  // needs at least one.
  Ref<Object>& copy = ring.copies[ring.next++ % ring.copies.size()];
  if (!copy) return *(copy = Spawn(ring.recipe, position, rotation));
  copy->SetActive(false);
  copy->SetParent({}, false);
  copy->SetPose(position, rotation);
  copy->SetActive(true);
  return *copy;
}

}  // namespace fern
