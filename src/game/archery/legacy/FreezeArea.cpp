/*
 * Runs one freezeEnemy routine per trigger entry beside a single Thaw routine that starts at
 * creation. They share frozenEnemies, which collects whom to release, and freezingEnemy, which
 * holds Thaw back while tinting is under way. Thaw ends by unfreezing the walkers and destroying
 * the area.
 */
#include "game/archery/legacy/FreezeArea.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/archery/Arrow.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"

namespace fern {
namespace {

// A part that is frozen again keeps the colour it had the first time.
void RememberColor(Enemy& walker, Ref<Renderer> part) {
  const auto known = std::ranges::find(walker.renderers, part, &colorRenderer::renderer);
  if (known == walker.renderers.end()) walker.renderers.push_back({part, part->material.color});
}

}  // namespace

Routine FreezeArea::Thaw() {
  // With a lifetime of 5, the particles stop after 4 seconds and the thaw is due 1 second later.
  co_await Seconds(lifetime * 0.8F);
  StopParticles();
  co_await Seconds(lifetime * 0.2F);
  while (freezingEnemy) co_await NextFrame();
  for (const Ref<Enemy> walker : frozenEnemies) {
    if (walker) walker->unfreeze();
  }
  Destroy(object);
}

void FreezeArea::OnTriggerEnter(Collider& other) {
  if (const Ref<Enemy> walker = other.object.Root().Get<Enemy>()) Start(freezeEnemy(walker));
}

Routine FreezeArea::freezeEnemy(Ref<Enemy> enemy) {
  freezingEnemy = true;
  // A walker can enter with more than one collider, but is listed once.
  if (std::ranges::count(frozenEnemies, enemy) == 0) frozenEnemies.push_back(enemy);
  co_await Seconds(waitTimeBeforeFreezing);
  // Shortened after the wait, so walkers that enter together wait equally long.
  waitTimeBeforeFreezing -= 0.1F;
  std::vector<Ref<Renderer>> parts;
  if (enemy) {
    enemy->freeze = true;
    parts = enemy->object.GetAllInChildren<Renderer>();
  }
  for (const Ref<Renderer> part : parts) {
    // Walker and part are checked again on each round, because either may be destroyed during the
    // pauses between parts. Arrows stuck in the walker keep their colour.
    if (!enemy || !part || part->object.GetInParents<Arrow>()) continue;
    RememberColor(*enemy, part);
    co_await Seconds(0.05F);
    if (part) part->material.color = FindFirst<Manager>()->data->iceColor;
  }
  freezingEnemy = false;
}

void FreezeArea::StopParticles() {
  for (const Object* child : object.Children()) {
    if (const Ref<ParticleSystem> system = child->Get<ParticleSystem>()) system->Stop();
  }
}

}  // namespace fern
