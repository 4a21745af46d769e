/*
 * Spawns a goblin's arrow as soon as a throw is accepted, then holds further throws back for two
 * seconds. The arrow closes in on the hit point frame by frame until its lifetime ends.
 */
#include "game/archery/Goblins.h"

#include "engine/animation/ClipPlayer.h"

namespace fern {

void GoblinArrowThrow::OnStart() {
  animator = object.Get<ClipPlayer>();
  spawnPoint = object.Child(0).Child(0);
}

Routine GoblinArrowThrow::BoolCheck() {
  // Raised before the spawn and lowered after the wait, so requests in between are dropped, not
  // queued.
  waitingTime = true;
  Guarded([this] { ArrowBirth(); }, this);
  co_await Seconds(2);
  waitingTime = false;
}

void GoblinArrowThrow::ArrowBirth() {
  Spawn(goblinArrow, spawnPoint->Position(), spawnPoint->Rotation(), object);
}

void DestroyAfterTime::OnCreate() {
  Destroy(object, lifetime);
  if (object.name == "GoblinArrow(Clone)") hitPoint = Find("HitPoint");
}

void DestroyAfterTime::OnFrame() {
  if (!hitPoint) return;
  object.SetPosition(MoveTowards(object.Position(), hitPoint->Position(), speed * time::Delta()));
}

}  // namespace fern
