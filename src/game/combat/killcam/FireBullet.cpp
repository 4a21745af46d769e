/*
 * Flies the kill camera's bullet from the shot to the hit. `ActionCamFireInit` only requests a
 * launch; `OnFrame` carries it out once the clock runs, then moves the bullet slowly and, after
 * `Force`, fast. The target's creature is held still meanwhile. Every flight ends in `EndFlight`,
 * whether the bullet hits, waits in vain or loses its target, and `TimeManagerGame` brings the
 * clock back to full speed alongside.
 */
#include "game/combat/killcam/FireBullet.h"

#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/killcam/ActionCamMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Scenes.h"
#include "kit/FPSPlayer.h"

namespace fern {
namespace {

constexpr float SlowSpeed = 3;
constexpr float FastSpeed = 20;
// Contacts are found in physics steps, so a bullet at its goal waits a few for one.
constexpr float ContactPatience = 5 * time::PhysicsStep;

void Freeze(const AttackingAI& creature, bool frozen) {
  if (creature.agent && creature.agent->IsLive()) {
    frozen ? creature.agent->Stop() : creature.agent->Resume();
  }
  if (creature.rig.AnimLegacy) creature.rig.AnimLegacy->SetEnabled(!frozen);
  if (creature.rig.Anim) creature.rig.Anim->SetEnabled(!frozen);
}

}  // namespace

// Two of these are static and outlive a level, so a flight cut short by a scene change must be
// cleared here.
void FireBullet::OnStart() { ActionBullet = ActionCamMovement::Rotation = movefast = Fire = false; }

void FireBullet::ActionCamFireInit(bool isSniper, Ref<Object> spawnPoint) {
  BulletSpawanPoint = spawnPoint;
  Bullet = isSniper ? sniperBullet : arBullet;
  if (scenes::InHunting()) GameManager::instant->HideGameUI();
  Fire = true;
}

void FireBullet::OnFrame() {
  // A launch would start the clock again behind a pause that came in between.
  if (Fire && time::Scale() > 0) Launch();
  if (move || movefast) Fly();
}

void FireBullet::Launch() {
  Fire = false;
  // Set before the check for a missing bullet, because `EndFlight` is what schedules its clearing.
  ActionBullet = true;
  const Vec3 position = BulletSpawanPoint->Position();
  const Quat rotation = BulletSpawanPoint->Rotation();
  if (FireParticle) Destroy(Spawn(FireParticle, position + Vec3(0, -1.2F, -0.05F), rotation), 2);
  if (!Bullet) return EndFlight();
  Tempbullet = Spawn(Bullet, position, rotation);
  Tempbullet->Get<ActionCamMovement>()->Target = TargerHitPoint;
  TimeManager->SetEnabled(true);
  time::SetScale(TimeManager->SlowDownFactor);
  move = true;
  arrivedFor = 0;
  force = Start(Force());
}

Routine FireBullet::Force() {
  // At `SlowSpeed` the bullet covers at most 3 × 0.2 = 0.6 units before the fast phase and the
  // camera's swing begin.
  co_await Seconds(0.2F);
  move = false;
  movefast = ActionCamMovement::Rotation = true;
}

void FireBullet::Fly() {
  if (!Tempbullet || !TargerHitPoint || arrivedFor > ContactPatience) return EndFlight();
  HaltTarget();
  const Vec3 goal = MiddleOf(*TargerHitPoint);
  const Vec3 from = Tempbullet->Position();
  if (Distance(from, goal) < 0.15F) {
    move = false;
    // Arrival is no hit yet: the kill comes from the bullet's trigger contact. Without one, the
    // flight ends after five physics steps.
    arrivedFor += time::Delta();
  } else {
    Tempbullet->LookAt(goal);
  }
  Tempbullet->SetPosition(
      MoveTowards(from, goal, (movefast ? FastSpeed : SlowSpeed) * time::Delta()));
}

void FireBullet::HaltTarget() {
  halted = TargerHitPoint->GetInParents<AttackingAI>();
  if (halted) Freeze(*halted, true);
}

void FireBullet::EndFlight() {
  // Stopped first, or a waiting `Force` would set `movefast` again after the end.
  force.Stop();
  move = movefast = ActionCamMovement::Rotation = false;
  // The exchange empties the reference, as for the bullet below, so a second call releases and
  // removes nothing twice.
  if (const auto creature = std::exchange(halted, {})) Freeze(*creature, false);
  if (const auto bullet = std::exchange(Tempbullet, {})) bullet->Get<ActionCamMovement>()->Vanish();
  if (scenes::InHunting()) GameManager::instant->Start(GameManager::instant->ShowGameUI());
  if (const auto player = FindFirst<FPSPlayer>()) player->zoomed = false;
  After(3, &FireBullet::camOn);
}

// A clock that a panel has stopped stays stopped.
void TimeManagerGame::OnFrame() {
  if (!FireBullet::ActionBullet || time::Scale() == 0) return;
  // Real time drives the recovery, since the slowed clock would delay itself. With the default
  // values, going from 0.05 to 1 takes 0.95 × 2 = 1.9 s.
  time::SetScale(Clamp01(time::Scale() + time::RealDelta() / SlowDownLength));
}

}  // namespace fern
