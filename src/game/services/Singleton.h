#pragma once

#include "engine/scene/Scene.h"

namespace fern {

enum class Lifetime { Scene, App };

// The first living one of its kind takes the slot; a later one destroys its object. Returns whether
// this one stays.
template <class T>
bool RegisterSingleton(Ref<T>& slot, T& self, Lifetime lifetime) {
  if (slot && slot.Get() != &self) {
    Destroy(self.object);
    return false;
  }
  slot = self;
  if (lifetime == Lifetime::App) KeepAcrossLoads(self.object);
  return true;
}

}  // namespace fern
