#include "game/combat/killcam/ActionCamMovement.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/CreatureHits.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// The camera is left behind this far from the middle of the target's box, or from the nearest of
// its creature's hit boxes, whichever comes first: the head of a tall one that faces it reaches
// well ahead of its body, and rears higher still as it dies.
constexpr float WatchingDistance = 8;
constexpr float HeadRoom = 7;

float DistanceToNearestBox(const Object& target, Vec3 from) {
  const auto box = target.Get<Collider>();
  if (!box) return Distance(from, target.Position());
  float nearest = INFINITY;
  for (const Ref<Collider>& part : box->BodyObject().GetAllInChildren<Collider>()) {
    if (IsDinosaurBox(part->object)) nearest = std::min(nearest, Distance(from, part->Center()));
  }
  return nearest;
}

}  // namespace

Vec3 MiddleOf(const Object& target) {
  const auto box = target.Get<Collider>();
  return box ? box->Center() : target.Position();
}

void ActionCamMovement::OnStart() {
  if (!isSniperBullet) {
    Bullet->SetActive(true);
    After(0.1F, [this] { Bullet1->SetActive(true); });
  }
  Target = FindFirst<FireBullet>()->TargerHitPoint;
  audioSource->Play();
}

void ActionCamMovement::OnFrame() {
  if (!Camera || !Target) return;
  const Vec3 toTarget = MiddleOf(*Target) - Camera->Position();
  if (!Camera->Parent()) {
    // After a short flight it is left behind in mid-swing, and must still see the hit.
    Camera->SetRotation(Slerp(Camera->Rotation(), LookRotation(toTarget), time::RealDelta() * 14));
  } else if (Length(toTarget) < WatchingDistance ||
             DistanceToNearestBox(*Target, Camera->Position()) < HeadRoom) {
    Camera->SetParent({});
  } else if (Rotation && Bullet && RotatePoint) {
    Swing();
  }
}

void ActionCamMovement::Swing() {
  if (!rotateToPt1 && Approach(*RotatePoint, 10.5F)) {
    rotateToPt1 = true;
    Start(Linger());
  }
  if (rotateToPt2 && Approach(*RotatePoint1, 5.5F)) rotateToPt1 = rotateToPt2 = Rotation = false;
}

bool ActionCamMovement::Approach(const Object& viewpoint, float rate) {
  const float step = time::RealDelta() * rate;
  Camera->SetPose(Lerp(Camera->Position(), viewpoint.Position(), step),
                  Slerp(Camera->Rotation(), viewpoint.Rotation(), step));
  return Distance(Camera->Position(), viewpoint.Position()) < 0.1F;
}

Routine ActionCamMovement::Linger() {
  co_await RealSeconds(0.5F);
  rotateToPt2 = true;
}

void ActionCamMovement::OnTriggerEnter(Collider& other) {
  if (spent || !IsDinosaurBox(other.object)) return;
  log::Debug("{}", other.object.tag == tags::AttackHead ? "Dino Head" : "Dino BOdy");
  if (scenes::InHunting()) GameManager::instant->PlayBulletImpactSound();
  log::Debug("Destroyed");
  // First, so that the creature is free to fall.
  FindFirst<FireBullet>()->EndFlight();
  KillDinosaur(other.object);
}

void ActionCamMovement::Vanish() {
  spent = true;
  Camera->SetParent({});
  Destroy(Camera, 2);
  Destroy(object);
}

void ActionCam::OnFrame() {
  if (std::exchange(WeaponBehavior::actionCam, false)) AcExplosion->SetActive(true);
}

}  // namespace fern
