/*
 * Stops the tutorial's creature at a chosen spot, by halting its agent and playing its idle clip.
 */
#include "game/archery/TutorialGetCollider.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/archery/Arrow.h"
#include "game/archery/TDDinoAI.h"

namespace fern {

void TutorialGetCollider::OnTriggerEnter(Collider& other) {
  if (!IsDinoHitBox(other)) return;
  // Switched off at the first hit box, so the trigger serves only once.
  object.SetActive(false);
  // One that topples into it stays down.
  if (other.object.GetInParents<TDDinoAI>()->Die) return;
  other.object.Root().Get<ClipPlayer>()->Play("Idle");
  other.object.GetInParents<NavAgent>()->Stop();
  log::Debug("dino Hit With Collider");
}

}  // namespace fern
