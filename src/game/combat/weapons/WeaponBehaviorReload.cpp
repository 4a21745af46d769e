/*
 * Moves rounds from `ammo` to `bulletsLeft`, as one magazine or shell by shell, and throws out
 * spent shells. HandleReload first cuts off a running reload if it must, then starts one on
 * request or when the gun is empty. The Reload routine does the waiting, and
 * `ironsights->reloading` tells the trigger, pose and release code that it is under way. Routine
 * and flag belong together, so an outside stop goes through StopReload, which ends both.
 */
#include "engine/audio/AudioSource.h"
#include "game/combat/killcam/FireBullet.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/Scenes.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/ObjectPool.h"
#include "kit/Shell.h"
#include "kit/Walker.h"

namespace fern {

void WeaponBehavior::HandleReload() {
  lastReload = Since(reloadLastStartTime) < reloadLastTime;
  if (!doReload || meleeActive) return;
  if (ironsights->reloading && ReloadIsCutOff()) CutOffReload();
  // CheckForReload also starts the reload that the player asks for, so it has to come first: a
  // half-full magazine would otherwise end the call here. What passes this line is an automatic
  // reload of an empty gun.
  if (CheckForReload() || bulletsLeft >= 1 || !CouldReload()) return;
  if ((canShoot || walker->sprintReload) && !slots->switching && IsReady()) StartReload();
}

bool WeaponBehavior::CouldReload() const {
  return doReload && !meleeActive && !ironsights->reloading && ammo > 0 && HasRested();
}

bool WeaponBehavior::CheckForReload() {
  const bool asked = controls->Pressed(Action::Reload) && !controls->Held(Action::Fire);
  if (!asked || !CouldReload() || bulletsLeft >= bulletsPerClip) return false;
  StartReload();
  return true;
}

void WeaponBehavior::StartReload() {
  // Two routines running at once would both load rounds.
  reload.Stop();
  reload = Start(Reload());
}

void WeaponBehavior::StopReload() {
  reload.Stop();
  ironsights->reloading = false;
}

Routine WeaponBehavior::Reload() {
  if (!BeginLoad()) co_return;
  if (HasMagazineReload()) {
    ShowMagazineReload();
    // The rounds move after the wait, so a routine stopped during it has changed no counts.
    co_await Seconds(reloadTime);
    ironsights->reloading = false;
    if (scenes::InHunting() && HasScopeInHand()) UpdateScope();
    FillMagazine();
    co_return;
  }
  // The first shell goes in at once; a routine that begins with progress already counted waits a
  // full `reloadTime`.
  if (bulletsReloaded > 0) co_await Seconds(reloadTime);
  while (bulletsLeft < bulletsPerClip) {
    LoadShells();
    // Conditions are checked again after each load, as the player may have started to run or used
    // up `ammo`. The load just made is still shown before the routine ends.
    const bool goesOn = BeginLoad();
    ShowShellLoad();
    if (!goesOn) co_return;
    co_await Seconds(reloadTime);
  }
  ironsights->reloading = false;
  bulletsReloaded = 0;
}

bool WeaponBehavior::BeginLoad() {
  const Vec2 push = glm::abs(walker->moveInput);
  // A stick pushed less than three quarters along both axes does not count as running.
  const bool running = SprintForbidsReload() && std::max(push.x, push.y) > 0.75F;
  if (meleeActive || time::SinceSceneLoad() < 2 || running || walker->hideWeapon || ammo <= 0) {
    return false;
  }
  if (scenes::InHunting() && HasScopeInHand()) UpdateScope();
  ironsights->reloading = true;
  // Restarts with each shell too, so for those guns it dates the latest load and not the whole
  // reload.
  reloadStartTime = time::Now();
  sprintReloadState = false;
  ResetBurst();
  return true;
}

bool WeaponBehavior::SprintForbidsReload() const {
  return walker->sprintActive && !walker->cancelSprint && !walker->sprintReload;
}

void WeaponBehavior::ShowMagazineReload() {
  otherfx->clip = reloadSnd;
  otherPitch = 1;
  if (!FireBullet::ActionBullet) otherfx->Play();
  // PistolSprintAnim is tested first below, so these slots get the long clip only without it.
  const bool longMagazine = weaponNumber >= 5 && weaponNumber <= 7;
  cameraClips.Replay(PistolSprintAnim ? clips::CameraReloadPistol
                     : longMagazine   ? clips::CameraReloadAK47
                                      : clips::CameraReloadMP5);
  weaponClips.Replay(clips::Reload, reloadAnimSpeed);
}

void WeaponBehavior::FillMagazine() {
  bulletsNeeded = bulletsPerClip - bulletsLeft;
  // With 12 of 30 rounds loaded and 10 in reserve, 18 are needed but 10 move, leaving 22 and 0.
  const int moved = std::min(bulletsNeeded, ammo);
  bulletsLeft += moved;
  ammo -= moved;
}

void WeaponBehavior::LoadShells() {
  bulletsNeeded = bulletsPerClip - bulletsLeft;
  const int wanted = std::min(bulletsToReload, bulletsNeeded);
  // Counts a full load even if fewer rounds fit: with loads of 2 and room for 1, one round moves
  // and the count rises by 2. ReloadIsCutOff compares it with two loads.
  if (ammo >= wanted) bulletsReloaded += bulletsToReload;
  const int moved = std::min(wanted, ammo);
  bulletsLeft += moved;
  ammo -= moved;
}

void WeaponBehavior::ShowShellLoad() {
  // `bulletsNeeded` still holds the room from before this load, so a gun that lacked one shell is
  // full now.
  const bool last = bulletsToReload >= bulletsNeeded || ammo <= 0;
  if (last) {
    reloadLastStartTime = time::Now();
    ironsights->reloading = false;
  }
  otherPitch = Random().Range(0.95F, 1);
  if (!FireBullet::ActionBullet) otherfx->PlayOneShot(last ? reloadLastSnd : reloadSnd);
  weaponClips.Replay(clips::Reload, last ? 1 : shellRldAnimSpeed);
  cameraClips.Replay(clips::CameraReloadSingle);
  reloadEndTime = time::Now();
}

bool WeaponBehavior::ReloadIsCutOff() const {
  const bool fireHeld = controls->Held(Action::Fire);
  if (walker->hideWeapon || (SprintForbidsReload() && walker->moving && !fireHeld)) return true;
  // Holding fire breaks into a shell reload once two loads are in and the last has settled; a
  // magazine reload ignores it.
  return !HasMagazineReload() && fireHeld && bulletsReloaded >= 2 * bulletsToReload &&
         HasLoadSettled();
}

void WeaponBehavior::CutOffReload() {
  StopReload();
  for (const std::string_view clip :
       {clips::CameraReloadMP5, clips::CameraReloadAK47, clips::CameraReloadPistol,
        clips::CameraReloadSingle, clips::CameraSwitch}) {
    // Takes the camera clips to their end, so that none leaves the view partway through a
    // movement.
    cameraClips.Seek(clip, 1);
  }
  if (!HasMagazineReload()) {
    ForgetShellProgress();
    weaponClips.Replay(clips::Neutral, 1.5F);
    otherfx->Stop();
  } else if (Since(reloadStartTime) > reloadTime / 2 && !sprintReloadState) {
    FillMagazine();
    sprintReloadState = true;
  } else {
    otherfx->Stop();
    weaponClips.Continue(clips::Reload, -1.5F * reloadAnimSpeed);
  }
}

void WeaponBehavior::ForgetShellProgress() {
  if (HasMagazineReload()) return;
  bulletsReloaded = 0;
  reloadStartTime = reloadEndTime = reloadLastStartTime = LongAgo;
}

Routine WeaponBehavior::SpawnShell() {
  if (shellEjectDelay > 0) co_await Seconds(shellEjectDelay);
  // Read after the delay, so a shell leaves from the port that suits the view at that moment.
  const bool aimed = shellEjectPositionZoom && player->zoomed && !ironsights->dzAiming;
  const Ref<Object> port = InThirdPerson() ? cameraControl->visibleWeapon
                           : aimed         ? shellEjectPositionZoom
                                           : shellEjectPosition;
  Object& shell = player->pool->Take(shellRBPoolIndex, port->Position(), port->Rotation());
  shell.SetParent(shellEjectPosition->Parent());
  const bool large = shellScale.x > 3;
  // In third person a scale of 1 doubles to 2, while a large scale of 4 shrinks to 3.
  shell.SetLocalScale(shellScale * (!InThirdPerson() ? 1 : large ? 0.75F : 2));
  const Vec3 heading{shellSide * Random().Range(0.7F, 1.1F), shellUp * Random().Range(0.6F, 1.1F),
                     shellForward * Random().Range(0.4F, 0.6F)};
  const float strength = shellForce * (InThirdPerson() && !large ? 1.5F : 1);
  shell.Get<Shell>()->Throw(object.Rotation() * heading * strength, shellRotateUp, shellRotateSide,
                            static_cast<float>(shellDuration));
}

}  // namespace fern
