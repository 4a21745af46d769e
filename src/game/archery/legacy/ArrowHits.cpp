/*
 * Turns an arrow's touch into a hit on a walker or a practice target. FlyingArrow() picks out
 * plain arrows that have struck nothing, Lodge() marks and fastens them, and the struck object
 * then reacts. The mark is what keeps one arrow from counting twice.
 */
#include "game/archery/legacy/ArrowHits.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/archery/Arrow.h"
#include "game/archery/legacy/BowScript.h"
#include "game/archery/legacy/Enemy.h"

namespace fern {
namespace {

// The plain arrow that the collider belongs to, if it has hit nothing yet.
Ref<Arrow> FlyingArrow(const Collider& collider) {
  const Ref<Arrow> arrow = collider.object.Get<Arrow>();
  const bool flies = arrow && !arrow->HShot && !arrow->BShot;
  return flies && arrow->arrowType == arrowTypes::Normal ? arrow : nullptr;
}

void SetLoose(Arrow& arrow, bool loose) {
  arrow.object.Get<RigidBody>()->velocity = {};
  arrow.object.Get<RigidBody>()->SetEnabled(loose);
  arrow.object.Get<Collider>()->SetEnabled(loose);
}

// The flag set here makes FlyingArrow() turn the arrow down from now on.
void Lodge(Arrow& arrow, Object& part, bool head) {
  (head ? arrow.HShot : arrow.BShot) = true;
  arrow.SetEnabled(false);
  SetLoose(arrow, false);
  arrow.object.SetParent(part);
  arrow.object.SetPosition(part.Position());
  for (const auto trail : arrow.object.GetAllInChildren<ParticleSystem>()) trail->Stop();
}

}  // namespace

// The hit flags stay set, so an arrow that falls out of a body can't wound anyone on its way down.
void Dislodge(Arrow& arrow) {
  arrow.object.SetParent(nullptr);
  SetLoose(arrow, true);
}

void WalkerHits::OnTriggerEnter(Collider& other) {
  const Ref<Arrow> arrow = FlyingArrow(other);
  Enemy& walker = *object.Get<Enemy>();
  if (!arrow || walker.IsDead()) return;
  // Must come before Lodge(), which moves the arrow onto the part and so loses its line of flight.
  const Ref<Object> part = PartInLine(arrow->object);
  Lodge(*arrow, *part, part == head);
  arrow->object.Get<AudioSource>()->PlayOneShot(part == head ? arrow->HeadShot : hitSound);
  Spawn(hitEffect, part->Position());
  if (part == chest) return walker.hit();
  // These two wait between steps, so they run as routines on the walker; the chest hit is done at
  // once.
  walker.Start(part == head ? walker.headShot(arrow->object) : walker.legHit());
}

// An arrow's trigger is wider than a head, so what it grazes first says little about the aim.
Ref<Object> WalkerHits::PartInLine(const Object& arrow) const {
  // With a forward axis of length one, the cross product's length is the part's distance from the
  // line of flight. For an arrow at the origin flying along z, a head at (0, 0.3, 2) scores 0.3,
  // however far ahead it is. On a tie the earlier in the list wins, legs first.
  return std::ranges::min({object.Get<Enemy>()->leg, chest, head}, {}, [&](Ref<Object> part) {
    return Length(glm::cross(part->Position() - arrow.Position(), arrow.Forward()));
  });
}

void PracticeTarget::OnTriggerEnter(Collider& other) {
  const Ref<Arrow> arrow = FlyingArrow(other);
  if (!arrow) return;
  Lodge(*arrow, object, false);
  onHit();
}

void PracticeTarget::OnCollisionEnter(const Collision& collision) {
  // The bow's arrow makes its own sparks and destroys itself, so there is nothing to lodge.
  if (collision.object.Get<ArrowScript>()) onHit();
}

}  // namespace fern
