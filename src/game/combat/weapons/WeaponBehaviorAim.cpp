/*
 * Finds what the gun points at and what follows from it. Each running frame Aim casts a ray, and a
 * dinosaur in its way turns the crosshair red, may set off automatic fire and is stored by Mark.
 * TryKillCamera later relies on those stored targets to decide whether a shot becomes the kill
 * camera's. The scope follows the player's zoom, for guns that have one.
 */
#include "engine/store/Store.h"
#include "engine/ui/Graphic.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/CreatureHits.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Keys.h"
#include "kit/FPSPlayer.h"
#include "kit/InputControl.h"

namespace fern {
namespace {

// The kill camera needs room for its flight.
constexpr float HuntingKillCameraDistance = 25;
constexpr float SurvivalKillCameraDistance = 20;

// `bodyDeathBool` is taken as true while the creature lives. One of the two components must be
// there, which holds for `tempDino`, as Mark takes it from them.
bool IsAlive(const Object& dino) {
  if (const auto attacker = dino.Get<AttackingAI>()) return attacker->bodyDeathBool;
  return dino.Get<FlameAI>()->bodyDeathBool;
}

}  // namespace

void WeaponBehavior::Aim() {
  // Looked up again each frame until one is found; the uses below allow for there being none.
  if (!actionCamManager) actionCamManager = FindFirst<FireBullet>();
  const auto struck = physics::Raycast(camera->Position(), object.Forward(), range, bulletMask);
  if (!struck) return;
  hit = *struck;
  const bool onDino = IsDinosaurBox(*hit.object);
  canStartActionCam = outlineShaderBool = onDino;
  if (player->crosshair) player->crosshair->color = onDino ? colors::Red : colors::White;
  if (!onDino) return;
  Mark(*hit.object);
  // Not behind the mission text or a dialog, where the player could not fire either.
  if (store::GetInt(keys::AutoFire) == 1 && controls->IsActing() && !unarmed) Fire();
}

void WeaponBehavior::Mark(Object& struck) {
  if (const auto attacker = struck.GetInParents<AttackingAI>()) {
    tempDino = attacker->object;
  } else if (const auto fireBreather = struck.GetInParents<FlameAI>()) {
    tempDino = fireBreather->object;
  }
  // While the kill camera's bullet exists, its target must not change, wherever the aim goes.
  if (actionCamManager && !FireBullet::ActionBullet) actionCamManager->TargerHitPoint = struck;
  enemyTransform = struck;
}

bool WeaponBehavior::HasScopeInHand() const { return HasScope(slots->currentWeapon); }

void WeaponBehavior::UpdateScope() {
  // Acts only when the zoom has changed, so the models are not switched every frame.
  if (player->zoomed == isZoomed) return;
  isZoomed = player->zoomed;
  SniperScopeActivate(isZoomed);
  SmoothMouseLook::sensitivity = 3;
}

void WeaponBehavior::SniperScopeActivate(bool isOn) {
  for (const Ref<Object>& model : GunsObject) {
    if (model) model->SetActive(!isOn);
  }
  if (ScopeImage) ScopeImage->SetActive(isOn);
}

void WeaponBehavior::UpdateLookRay() {
  // This ray follows the parent's heading, whereas Aim uses the gun's own. CastSwing adds its
  // spray to the direction taken from it.
  weaponRay = {camera->Position(), object.Parent()->Forward()};
  weaponLookDirection = Normalized(weaponRay.At(20) - weaponRay.origin);
}

bool WeaponBehavior::DeservesKillCamera() const {
  if (!(isSniper || isRifle) || !canStartActionCam || !actionCamManager || !tempDino) return false;
  // The aim leaves `tempDino` as it was when it moves on to a raptor.
  const Ref<Object> target = actionCamManager->TargerHitPoint;
  // The marked box must belong to the stored creature, and that creature must still live.
  if (!target || !target->IsWithin(*tempDino) || !IsAlive(*tempDino)) return false;
  const Vec3 position = tempDino->Position();
  // Without a hunting level's manager the arcade one decides. With a TotalAnimal of 5, only a shot
  // after 4 kills qualifies. The distance is measured from the camera here, but from the bullet's
  // spawn point in a hunting level.
  if (!GameManager::instant) {
    return OneKillFromWinning(GameManagerForArcadeMode::instance) &&
           Distance(position, camera->Position()) > SurvivalKillCameraDistance;
  }
  // In a hunting level only the animal the level asks for counts, so a creature without
  // AttackingAI gets no kill camera.
  const auto attacker = tempDino->GetInParents<AttackingAI>();
  return attacker && attacker->myDinoName == store::GetString(keys::Animal) &&
         OneKillFromWinning(GameManager::instant) &&
         Distance(position, actionCamBulletSpawnPoint->Position()) > HuntingKillCameraDistance;
}

bool WeaponBehavior::TryKillCamera() {
  if (!DeservesKillCamera()) return false;
  log::Debug("Zoom is {}", isZoomed);
  // UpdateScope sees this change in its next run and puts the scope away.
  player->zoomed = false;
  actionCamManager->ActionCamFireInit(isSniper, actionCamBulletSpawnPoint);
  return true;
}

}  // namespace fern
