#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/combat/weapons/WeaponClips.h"
#include "game/combat/weapons/WeaponSettings.h"

namespace fern {

class ArrowObject;
class AudioSource;
class CameraControl;
class FireBullet;
class FPSPlayer;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class Walker;

// One gun of the player. Its object is a weapon slot, active only while the gun is in hand, and
// carries three audio sources: for shots, for all else, and a spare one for shots.
//
// The private functions are grouped by the file they are in.
class WeaponBehavior : public Component, public WeaponSettings, public WeaponParts {
 public:
  // The aim ray rests on a dinosaur, and the one it last rested on: for the creatures' outline.
  static inline bool outlineShaderBool = false;
  static inline Ref<Object> enemyTransform;
  // A projectile has been launched; ActionCam clears it.
  static inline bool actionCam = false;

  Ray weaponRay;
  Vec3 weaponLookDirection{0, 0, 1};
  // For 0.2 s after a shot.
  bool shooting = false;
  // The kit turns the gun through this.
  Vec3 gunAnglesTarget;

  // Takes the gun in hand.
  void InitializeWeapon();
  // Fires one shot, if the gun can.
  void Fire();
  // Whether the reload button has just started a reload.
  bool CheckForReload();
  void ApplySkin();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // A time so long ago that no wait counts from it.
  static constexpr float LongAgo = -16;
  static float Since(float moment) { return time::Now() - moment; }

  bool IsMeleeWeapon() const { return meleeSwingDelay != 0; }
  bool HasMagazineReload() const { return bulletsToReload == bulletsPerClip; }
  bool IsReady() const { return Since(startTime) > readyTimeAmt; }
  bool HasRested() const { return Since(shootStartTime) > fireRate; }
  bool IsOutOfAmmo() const { return bulletsLeft <= 0 && ammo <= 0; }
  // A hair early, since the next load follows in the very frame in which the time is up.
  bool HasLoadSettled() const { return Since(reloadEndTime) > reloadTime - 1e-3F; }

  // WeaponBehavior.cpp
  void FindKit();
  void DrawGun();
  void HideWhenEmpty();
  void RunArmed();
  void UpdatePitch();
  void Click();
  bool InThirdPerson() const;

  // WeaponBehaviorAim.cpp
  void Aim();
  void Mark(Object& struck);
  bool HasScopeInHand() const;
  void UpdateScope();
  void SniperScopeActivate(bool isOn);
  void UpdateLookRay();
  bool DeservesKillCamera() const;
  bool TryKillCamera();

  // WeaponBehaviorTrigger.cpp
  void HandleTrigger();
  void PullTrigger();
  void RunBurst();
  void ResetBurst();
  void HandleEmptyClick();
  void HandleFireMode();
  bool HasRoundToFire() const;
  bool WaterAllowsShot();
  bool ReloadAllowsShot() const;
  bool IsFree() const;
  bool IsShotDue();
  void Shoot();

  // WeaponBehaviorShot.cpp
  Routine FireOneShot();
  void FireRound();
  void FirePellet();
  Vec3 ShoulderPivot() const;
  Vec3 FromShoulderToSights() const;
  void CastShot(Vec3 origin, Vec3 heading, Vec3 push);
  void DrawTracer();
  Vec3 SprayDirection();
  float RecoilGrowth(float divisor) const;
  void WeaponKick();
  void ClimbView(float up, float side);

  // WeaponBehaviorHit.cpp
  void HitObject(const RayHit& struck, Vec3 directionArg, bool isSecondCast);

  // WeaponBehaviorReload.cpp
  void HandleReload();
  bool CouldReload() const;
  bool SprintForbidsReload() const;
  void StartReload();
  void StopReload();
  Routine Reload();
  bool BeginLoad();
  void ShowMagazineReload();
  void FillMagazine();
  void LoadShells();
  void ShowShellLoad();
  bool ReloadIsCutOff() const;
  void CutOffReload();
  void ForgetShellProgress();
  Routine SpawnShell();

  // WeaponBehaviorPose.cpp
  bool InSprintPose() const;
  void UpdateCanShoot();
  void UpdateHidden();
  void UpdateSprintAnimation();
  std::string_view SprintClip() const;
  bool IsSprintPoseShowing() const { return sprintClips.Progress(SprintClip()) >= 0.35F; }
  void SmoothAngles();
  float RollStep() const;
  void Roll();

  // WeaponBehaviorLooks.cpp
  void ResetFlashFade(bool singleShots);
  void MuzzFlash();
  void FadeFlash();
  void Shade();
  void UpdateFlashlight();
  void ShowFlashlight();
  void ShowAmmo();

  // WeaponBehaviorMelee.cpp
  void HandleMelee();
  bool CanStrike() const;
  void Strike();
  void ShowSwing(bool strike);
  void CastSwing(float reach, float dealt);

  // WeaponBehaviorRelease.cpp
  void HandleReleaseFire();
  void Pull();
  void Release();
  void CancelWeaponPull();
  void DropPullOnDeath();
  void LaunchProjectile();
  void PrepareArrow(ArrowObject& arrow);
  void Propel(RigidBody& body);

  Ref<FPSPlayer> player;
  Ref<Walker> walker;
  Ref<InputControl> controls;
  Ref<Ironsights> ironsights;
  Ref<CameraControl> cameraControl;
  Ref<Object> camera;
  Ref<SmoothMouseLook> look;
  Ref<PlayerWeapons> slots;
  Ref<AudioSource> firefx, otherfx, autofx;
  WeaponClips weaponClips, sprintClips, cameraClips;

  // The aim.
  RayHit hit;
  Ref<Object> tempDino;
  Ref<FireBullet> actionCamManager;
  bool canStartActionCam = false;
  bool shotStartedKillCamera = false;
  bool isZoomed = false;

  // The trigger. The fire times are on the audio clock, the rest is game time.
  double lastFireTime = 0;
  double nextFireTime = 0;
  double schedulingTime = 0.1;
  double firingPauseMinimumTime = 0.05;
  float shootStartTime = LongAgo;
  float startTime = LongAgo;
  float readyTimeAmt = 0;
  float recoveryTime = LongAgo;
  float recoveryTimeAmt = 0.4F;
  bool canShoot = true;
  bool semiState = false;
  bool burstState = false;
  bool burstHold = false;
  int burstShotsFired = 0;
  // An empty click may sound.
  bool cantFireState = true;
  bool waterFireState = false;
  int bulletsJustFired = 0;

  // The shot.
  Task shot;
  LayerMask liquidMask = AllLayers;
  Vec3 direction;
  Vec3 lookDirection;
  float damageAmt = 0;
  int hitCount = 0;
  float firePitch = 1;
  float otherPitch = 1;
  float randZkick = 0;

  // The reload.
  Task reload;
  float reloadStartTime = LongAgo;
  float reloadEndTime = LongAgo;
  float reloadLastStartTime = LongAgo;
  bool lastReload = false;
  // This reload has already filled the magazine.
  bool sprintReloadState = false;
  int bulletsNeeded = 0;
  int bulletsReloaded = 0;

  // The pose and the looks.
  bool sprintPose = false;
  bool sprintAnimState = false;
  bool hideAnimState = false;
  Vec3 gunAngles;
  Vec3 gunAnglesVelocity;
  Vec3 initialPosition;
  Quat initialRotation;
  Vec3 initialScale{1};
  // The model's roll from its initial pose, and what is added to that in a frame.
  float rollAngle = 0;
  float roll = 0;
  float rollVelocity = 0;
  float smoothedStrafe = 0;
  Color muzzleFlashColor{1};
  Color shade{1};
  float shadeCheckTime = LongAgo;

  // Melee.
  bool meleeActive = false;
  bool meleeBlendState = false;
  float lastMeleeTime = LongAgo;
  bool swingSide = false;

  // Release fire.
  float pullTimer = 0.5F;
  float releaseTimer = 0.5F;
  float fireHoldTimer = 0;
  float fireHoldMult = 0;
  bool fireOnReleaseState = false;
  bool pullAnimState = false;
  bool releaseAnimState = false;
  bool doReleaseFire = false;
};

}  // namespace fern
