/*
 * Decides what an arrow does when its trigger touches something. Fire and ice arrows burst on
 * whatever they meet first, while a normal one reacts only to a creature's hit box. Either way a
 * creature is hurt through Wound, which marks head or body on both sides before the damage method
 * runs, and the kind of hit is left in the store under its key.
 */
#include "game/archery/Arrow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/archery/SetActiveFalse.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// For a body; a head is worth twice as much.
constexpr int NormalPoints = 40;
constexpr int SpecialPoints = 50;

bool IsHead(const Collider& hitBox) { return hitBox.object.tag == tags::AttackHead; }

}  // namespace

bool IsDinoHitBox(const Collider& collider) {
  return IsHead(collider) || collider.object.tag == tags::AttackBody;
}

void Arrow::OnCreate() {
  body = object.Get<RigidBody>();
  source = object.Get<AudioSource>();
  // Read once, so the manager must have set its instance before an arrow is created.
  manager = TDManager::instance;
}

void Arrow::OnFrame() { object.LookAt(object.Position() + body->velocity); }

void Arrow::OnTriggerEnter(Collider& other) {
  if (spent) return;
  if (arrowType == arrowTypes::Explode) {
    Burst(other, keys::FireHit, FireHit, explosion);
  } else if (arrowType == arrowTypes::Freeze) {
    Burst(other, keys::FreezHit, FreezHit, freezeArea);
  } else if (IsDinoHitBox(other)) {
    StickInto(other);
  }
}

void Arrow::StickInto(Collider& hitBox) {
  spent = NormalHit = true;
  // The lines below still use the object and its components, so they count on it lasting through
  // this call.
  Destroy(object);
  object.SetParent(hitBox.object);
  body->freezePosition = glm::bvec3(true);
  body->freezeRotation = true;
  store::SetInt(keys::NormalHit, 1);
  // Asks the hit box, because HShot is not set until Wound runs.
  source->PlayOneShot(IsHead(hitBox) ? HeadShot : GreatShot);
  Wound(hitBox, NormalPoints);
  Spawn(manager->HitParticles, object.Position(), Camera::Main()->object.Rotation());
  if (InArcheryTutorial())
    SetActiveFalse::Show(*(HShot ? manager->HeadShotImage : manager->BodyShotImage));
}

void Arrow::Burst(Collider& struck, std::string_view key, bool& hitFlag, const Template& effect) {
  spent = true;
  Destroy(object);
  if (IsDinoHitBox(struck)) {
    hitFlag = true;
    store::SetInt(key, 1);
    Guarded([&] { Wound(struck, SpecialPoints); }, this);
  }
  // A head hit has cleared the key, and the controller has yet to count the arrow by it.
  store::SetInt(key, 1);
  Spawn(effect, object.Position());
}

void Arrow::Wound(Collider& hitBox, int bodyPoints) {
  // A hit box must have a TDDinoAI on itself or above it; the result is not checked.
  TDDinoAI& dino = *hitBox.object.GetInParents<TDDinoAI>();
  dino.isHeadShot = HShot = IsHead(hitBox);
  dino.isBodyShot = BShot = !HShot;
  HShot ? dino.HeadHitDamageFn() : dino.BodyHitDamageFn();
  // A normal arrow gives 40 or 80, a fire or ice arrow 50 or 100. In the tutorial the previous
  // score stays.
  if (!InArcheryTutorial()) hitScore = HShot ? 2 * bodyPoints : bodyPoints;
}

void ArrowRotate::OnFrame() {
  const Ref<Arrow> arrow = object.Parent() ? object.Parent()->Get<Arrow>() : nullptr;
  // Wound alone sets these flags, so a burst that struck no creature does not stop the spin. The
  // turn is per frame, not scaled by time.
  if (arrow && !arrow->HShot && !arrow->BShot) object.Rotate({0, 30, 0});
}

}  // namespace fern
