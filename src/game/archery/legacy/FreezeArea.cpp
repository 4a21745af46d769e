#include "game/archery/legacy/FreezeArea.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace fern {

Routine FreezeArea::Thaw() {
  co_await Seconds(lifetime * 0.8F);
  StopParticles();
  co_await Seconds(lifetime * 0.2F);
  Destroy(object);
}

void FreezeArea::StopParticles() {
  for (const Object* child : object.Children()) {
    if (const Ref<ParticleSystem> system = child->Get<ParticleSystem>()) system->Stop();
  }
}

}  // namespace fern
