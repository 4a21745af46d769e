#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "kit/WeaponHandling.h"

namespace fern {

class ClipPlayer;
class Light;
class Renderer;

// What describes one gun. Times are seconds, angles degrees and counts rounds.
struct WeaponSettings : WeaponHandling {
  // Snipers and rifles start the kill camera.
  bool isSniper = false;
  bool isRifle = false;
  // Its slot.
  int weaponNumber = 0;
  bool haveWeapon = false;
  bool cycleSelect = true;
  bool droppable = true;
  bool addsToTotalWeaps = true;
  bool unarmed = false;

  // The trigger.
  bool semiAuto = false;
  bool burstFire = false;
  // The fire-mode button also passes through bursts.
  bool burstAndAuto = false;
  int burstShots = 3;
  bool fireModeSelectable = false;
  bool fireableUnderwater = true;
  float fireRate = 0.097F;
  float readyTime = 0.6F;
  float offhandThrowReadyMod = 0.4F;

  // Ammunition. Without `doReload` there is no magazine, and shots take from `ammo`.
  bool doReload = true;
  // Stays in the hands when `ammo` has run out.
  bool nonReloadWeapon = false;
  int ammo = 150;
  int maxAmmo = 999;
  int bulletsLeft = 0;
  int bulletsPerClip = 30;
  // Fewer than a magazine's worth loads shell by shell, one load every `reloadTime`.
  int bulletsToReload = 50;
  float reloadTime = 1.75F;
  float reloadLastTime = 1.2F;

  // The shot. A hit takes `damage` / 50 of a creature's health bar, on top of the level's share.
  float damage = 10;
  int force = 200;
  float range = 100;
  int projectileCount = 1;
  float shotSpread = 0;
  LayerMask bulletMask = AllLayers;
  // 0 fires rays; anything else launches that entry of the kit's pool.
  int projectilePoolIndex = 0;
  float projectileForce = 0;
  bool pullProjectileForce = false;
  float minimumProjForce = 1.5F;
  float projRotUp = 0;
  float projRotSide = 0;

  // Kick and recoil.
  bool useWeaponKick = true;
  float kickUp = 7;
  float kickSide = 2;
  float kickRoll = 15;
  bool useViewClimb = false;
  float viewClimbUp = 1;
  float viewClimbSide = 1;
  float viewClimbRight = 0.75F;
  bool useRecoilIncrease = false;
  int shotsBeforeRecoil = 4;
  float viewKickIncrease = 1.75F;
  float aimDirRecoilIncrease = 2;

  // Flash and tracers.
  float muzzleFlashReduction = 6.5F;
  float muzzleLightDelay = 0.1F;
  float muzzleLightReduction = 100;
  bool useTracers = true;
  Vec3 tracerOffset;
  float tracerDist = 0;
  float tracerSwimDist = 0;
  float tracerDistTp = 0;
  float smokeForward = 0.15F;

  // Spent shells.
  bool spawnShell = false;
  int shellRBPoolIndex = 0;
  Vec3 shellScale{1};
  float shellEjectDelay = 0;
  float shellForce = 0.2F;
  float shellUp = 0.75F;
  float shellSide = 1;
  float shellForward = 0.1F;
  float shellRotateUp = 0.25F;
  float shellRotateSide = 0.25F;
  int shellDuration = 5;

  // Animation.
  bool PistolSprintAnim = false;
  float fireAnimSpeed = 1;
  float fireAnimFadeSpeed = 0.35F;
  float readyAnimSpeed = 1;
  float reloadAnimSpeed = 1.15F;
  float shellRldAnimSpeed = 0.7F;

  // How the gun sits in the view.
  bool doWeaponRoll = true;
  float rollSmoothSpeed = 0.15F;
  float rollSwayAmt = 30;
  float zoomRollBob = 6;
  float walkRollBob = 1.5F;
  float sprintRollBob = 3.5F;
  float strafeRoll = 0.5F;
  float blockRoll = 30;
  float backstabRoll = 30;
  bool shadeWeapon = false;
  bool manualShadingMode = false;
  bool shaded = false;
  bool useLight = false;
  bool lightOn = false;
  bool flipLightFacing = false;
  bool useZoomSwitch = false;

  // Melee. A swing delay other than 0 makes it a melee weapon; any gun may have an off-hand strike.
  float meleeSwingDelay = 0;
  bool offhandMeleeAttack = false;
  bool meleeIfNoAmmo = false;
  bool allowDownwardMelee = true;
  float meleeAttackTime = 0.3F;
  float offhandMeleeDelay = 0.15F;
  float offhandMeleeRange = 1.5F;
  float offhandMeleeDamage = 100;
  float meleeAnimSpeed = 1;

  // Bows and thrown weapons, which fire when the trigger is let go.
  bool fireOnRelease = false;
  float pullTime = 0.5F;
  float releaseTime = 0.5F;
  float maxHoldTime = 3;
  float fuseTime = 2;
  float PullAnimSpeed = 1;
  bool doCamPullAnim1 = false;
  bool doCamPullAnim2 = false;
  bool doCamReleaseAnim1 = false;
  bool doCamReleaseAnim2 = false;
  float CamPullAnim1speed = 1;
  float CamPullAnim2speed = 1;
  float CamReleaseAnim1speed = 1;
  float CamReleaseAnim2speed = 1;

  float fireVol = 0.9F;
  AudioClip fireSnd, reloadSnd, reloadLastSnd, noammoSnd, readySnd, pullSnd, meleeSnd;
};

// Where a gun's parts are in the scene. What a gun lacks stays empty.
struct WeaponParts {
  // The model, with a ClipPlayer of the weapon clips.
  Ref<Object> weaponMesh;
  // Between the gun's object and its model, with the sprint clips.
  Ref<ClipPlayer> sprintAnimation;
  Ref<Renderer> muzzleFlash;
  Ref<Light> muzzleLightObj;
  Ref<Object> shotOrigin;
  Ref<Object> actionCamBulletSpawnPoint;
  Ref<Object> shellEjectPosition;
  Ref<Object> shellEjectPositionZoom;

  // The overlay shows, and the models hide, while a sniper zooms.
  Ref<Object> ScopeImage;
  std::vector<Ref<Object>> GunsObject;

  // A part with several materials has a renderer for each; `MaterialNumber` picks one of them.
  Ref<Renderer> Body;
  Texture Skin;
  int MaterialNumber = 0;
  Ref<Renderer> ignoreMeshShading;

  Ref<Object> lightBaseObj;
  Ref<Renderer> lightConeMesh;
  Ref<Light> spot;
  Ref<Light> point;
};

}  // namespace fern
