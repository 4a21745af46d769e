/*
 * Sets a gun up and runs its frame. OnCreate looks up the kit's parts, OnStart brings the
 * ammunition into range, and InitializeWeapon runs each time PlayerWeapons takes the gun in hand.
 * OnFrame then aims first and, for a living player with a real gun, goes through reload, melee and
 * trigger in RunArmed. OnDisable clears what an interrupted routine would leave behind.
 */
#include "game/combat/weapons/WeaponBehavior.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/shared/Layers.h"
#include "kit/AmmoText.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/Walker.h"

namespace fern {

void WeaponBehavior::OnCreate() {
  FindKit();
  if (!weaponMesh) return;
  initialPosition = weaponMesh->LocalPosition();
  initialRotation = weaponMesh->LocalRotation();
  initialScale = weaponMesh->LocalScale();
}

// The object must sit below the player, the look and the slots. Its audio sources are taken by
// their order, and fewer than three of them throws.
void WeaponBehavior::FindKit() {
  player = object.GetInParents<FPSPlayer>();
  walker = player->walker;
  controls = player->controls;
  ironsights = player->ironsights;
  cameraControl = player->cameraControl;
  camera = cameraControl->object;
  look = object.GetInParents<SmoothMouseLook>();
  slots = object.GetInParents<PlayerWeapons>();
  const auto sources = object.GetAll<AudioSource>();
  firefx = sources.at(0);
  otherfx = sources.at(1);
  autofx = sources.at(2);
  weaponClips = WeaponClips(weaponMesh ? weaponMesh->Get<ClipPlayer>() : nullptr);
  sprintClips = WeaponClips(sprintAnimation);
  cameraClips = WeaponClips(cameraControl->motions);
}

void WeaponBehavior::OnStart() {
  if (muzzleFlash) {
    muzzleFlash->SetEnabled(false);
    muzzleFlashColor = muzzleFlash->material.color;
  }
  if (muzzleLightObj) muzzleLightObj->SetEnabled(false);
  if (player->ammoText && !player->showAmmo) player->ammoText->SetEnabled(false);
  if (unarmed) return;
  // A melee weapon starts with a full magazine. Other guns are held to their limits, so 45 rounds
  // in a magazine of 30 become 30.
  bulletsLeft = IsMeleeWeapon() ? bulletsPerClip : std::clamp(bulletsLeft, 0, bulletsPerClip);
  ammo = std::clamp(ammo, 0, maxAmmo);
  // After this, a value equal to the magazine means a magazine reload, and a smaller one a reload
  // in parts. With a magazine of 8, a setting of 12 becomes 8 and reloads it whole, while 1 loads
  // single shells.
  bulletsToReload = std::clamp(bulletsToReload, 0, bulletsPerClip);
  ResetFlashFade(semiAuto);
  liquidMask = bulletMask & ~LayerBit(layers::Water);
  shootStartTime = -1;
  recoveryTimeAmt = PistolSprintAnim ? 0.2F : 0.4F;
}

void WeaponBehavior::InitializeWeapon() {
  firefx->clip = autofx->clip = fireSnd;
  firefx->spatialBlend = 0;
  CancelWeaponPull();
  firingPauseMinimumTime = fireRate;
  HideWhenEmpty();
  ShowFlashlight();
  // A gun with nothing to fire is not drawn, nor is one taken up in the first two seconds of a
  // scene. `switching` must still be set here, so PlayerWeapons clears it only after this call.
  const bool usable = !unarmed && (ammo > 0 || doReload || IsMeleeWeapon());
  if (usable && time::SinceSceneLoad() > 2 && slots->switching) DrawGun();
}

void WeaponBehavior::DrawGun() {
  StopReload();
  startTime = time::Now();
  // Starting at the target angles spares the gun a glide from where it was last held.
  gunAngles = gunAnglesTarget;
  if (fireOnRelease || !HasMagazineReload()) {
    weaponClips.Seek(clips::Ready, 1);
    weaponClips.Seek(clips::Fire, 1);
  }
  // IsReady holds until this time is up. With a `readyTime` of 0.6 and a modifier of 0.5, the gun
  // waits 0.3 s after an off-hand throw, and comes back without sound or clip.
  readyTimeAmt = slots->offhandThrowJustEnded ? readyTime * offhandThrowReadyMod : readyTime;
  if (slots->offhandThrowJustEnded) return;
  otherfx->PlayOneShot(readySnd);
  if (!slots->offhandThrowActive) weaponClips.Replay(clips::Ready, readyAnimSpeed);
}

// Its routines end with its object, so nothing of them may be left standing.
void WeaponBehavior::OnDisable() {
  if (ironsights) ironsights->reloading = false;
  // Brings the gun models back and takes the scope picture away, as UpdateScope does not run for a
  // gun out of hand.
  if (isZoomed) SniperScopeActivate(false);
  isZoomed = meleeActive = false;
  ResetBurst();
  ForgetShellProgress();
  // The next frame in hand then plays the sprint pose back to its start.
  sprintAnimState = true;
}

void WeaponBehavior::OnFrame() {
  // A paused game skips all but the pitch, the ammunition display and the model's size.
  if (time::Scale() > 0 && time::Delta() > 0) {
    Aim();
    if (HasScopeInHand()) UpdateScope();
    UpdateLookRay();
    HideWhenEmpty();
    if (!player->IsAlive()) {
      DropPullOnDeath();
    } else if (!unarmed) {
      RunArmed();
    }
    if (!unarmed) SmoothAngles();
    Shade();
    UpdateFlashlight();
  }
  UpdatePitch();
  ShowAmmo();
  // In third person the model is shrunk almost to nothing but stays active.
  if (weaponMesh) weaponMesh->SetLocalScale(InThirdPerson() ? Vec3(0.001F) : initialScale);
}

void WeaponBehavior::RunArmed() {
  FadeFlash();
  UpdateHidden();
  UpdateCanShoot();
  UpdateSprintAnimation();
  HandleReload();
  HandleMelee();
  HandleReleaseFire();
  HandleTrigger();
}

void WeaponBehavior::HideWhenEmpty() {
  // This only ever hides; Equip shows the weapon again.
  if (!unarmed && !doReload && !nonReloadWeapon && ammo <= 0) walker->hideWeapon = true;
}

void WeaponBehavior::UpdatePitch() {
  // Sounds slow down with the game: at half speed they play at half pitch. It runs during a pause
  // too, where the pitch becomes 0.
  otherfx->pitch = otherPitch * time::Scale();
  firefx->pitch = autofx->pitch = firePitch * time::Scale();
}

void WeaponBehavior::Click() { otherfx->PlayOneShot(noammoSnd); }

bool WeaponBehavior::InThirdPerson() const { return cameraControl->thirdPersonActive; }

}  // namespace fern
