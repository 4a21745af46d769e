/*
 * Builds the weapon objects under a holder: a slot for the empty hands first, then one for each
 * roster entry, all appended to weaponOrder in that order. A slot is a child object with a
 * WeaponBehavior, which small steps fill from the gun's stats. The ballistics have to be set
 * before the model is added, because fitting the clips reads the firing, ready and reload times
 * from the gun. The guns share two pools of shells, and get their index into one of them last.
 */
#include "content/templates/WeaponSlots.h"

#include "content/art/guns/Guns.h"
#include "content/sounds/LevelSounds.h"
#include "content/tables/GunTable.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/Layers.h"
#include "kit/FPSPlayer.h"
#include "kit/ObjectPool.h"
#include "kit/Shell.h"

namespace fern::content {
namespace {

using enum sounds::GunClass;

// The sound is fetched once, at registration, and the builder keeps it, so that the shells of a
// pool share it. The result is the pool index that a gun later stores.
int RegisterShells(ObjectPool& pool, bool shotgun) {
  const auto build = [shotgun, tinkle = sounds::ShellDrop()](Object& shell) {
    shell.layer = layers::Weapon;
    art::AddShellCase(shell, shotgun);
    shell.Add<Shell>();
    if (!shotgun) AddSound(shell, tinkle).playOnEnable = true;
  };
  return pool.Register({"Shell", build}, 10);
}

// Hold keeps the lowered, turned pose after 0.6 seconds for as long as the clip plays; with Once
// it would stop there.
Clip SprintClip() {
  return Clip{0.6F, Wrap::Hold}
      .Move("", {{0, {}}, {0.6F, {0, -0.01F, 0.02F}}})
      .Turn("", {{0, {}}, {0.6F, {7, -36, 20}}});
}

// The slot is switched off before its components are added and leaves here that way, so whoever
// selects a weapon has to switch it on.
WeaponBehavior& AddSlot(Object& holder, std::string_view name) {
  Object& slot = holder.AddChild(name);
  slot.SetActive(false);
  for (int i = 0; i < 3; ++i) slot.Add<AudioSource>();
  auto& gun = slot.Add<WeaponBehavior>();
  gun.bulletMask = layers::Shootable;
  return gun;
}

// A gun starts with a full magazine and a full reserve. Shotguns reload one shell at a time, other
// kinds a whole magazine.
void SetBallistics(WeaponBehavior& gun, const GunStats& stats) {
  gun.isSniper = stats.kind == Sniper;
  gun.isRifle = stats.kind == Rifle;
  gun.damage = stats.damage;
  gun.projectileCount = stats.pellets;
  gun.fireRate = stats.fireRate;
  gun.shotSpread = stats.spread;
  gun.range = stats.range;
  gun.bulletsLeft = gun.bulletsPerClip = stats.magazine;
  gun.bulletsToReload = stats.kind == Shotgun ? 1 : stats.magazine;
  gun.ammo = gun.maxAmmo = stats.Reserve();
  gun.reloadTime = stats.reloadTime;
  gun.readyTime = 0.45F;
}

void SetFeel(WeaponBehavior& gun, const GunStats& stats) {
  const bool heavy = stats.kind == Shotgun || stats.kind == Sniper;
  gun.kickUp = stats.kick;
  gun.kickSide = stats.kick * 0.3F;
  gun.kickBackAmtUnzoom = heavy ? -0.06F : -0.02F;
  gun.kickBackAmtZoom = heavy ? -0.035F : -0.01F;
  // Slight, since a thumb that fires can hardly pull the aim down as well.
  gun.useViewClimb = !heavy;
  gun.viewClimbUp = gun.viewClimbSide = 0.06F;
  gun.viewClimbRight = 0;
  // Dividing by 70 makes the sensitivity follow the field of view: a zoomFov of 35 gives 0.5.
  gun.zoomFOV = stats.zoomFov;
  // The picture moves under the thumb a little slower than it does unzoomed.
  gun.zoomSensitivity = stats.zoomFov / 70;
  gun.showZoomedCrosshair = stats.kind != Sniper;
  gun.muzzleLightDelay = 0.02F;
  gun.muzzleLightReduction = 200;
  gun.tracerDist = gun.tracerSwimDist = gun.tracerDistTp = heavy ? 5 : 8;
  gun.tracerOffset = {0.14F, -0.13F, 0.9F};
}

void SetSounds(WeaponBehavior& gun, const GunStats& stats) {
  gun.fireSnd = sounds::Shot(stats.kind);
  gun.reloadSnd = sounds::Reload(stats.kind);
  gun.reloadLastSnd = sounds::ReloadLast();
  gun.noammoSnd = sounds::EmptyClick();
  gun.readySnd = sounds::GunReady();
  gun.meleeSnd = sounds::MeleeSwing();
}

// A clip's length divided by the time it should take gives its speed: a reload clip of 2 seconds
// with a reloadTime of 2.5 plays at 0.8. State throws if the model lacks one of the three clips.
void FitClips(WeaponBehavior& gun, ClipPlayer& player) {
  const auto speedFor = [&](std::string_view clip, float seconds) {
    return player.State(clip).Length() / seconds;
  };
  // The clip fills nine tenths of the time between shots, but is not squeezed below 0.14 seconds.
  // A fireRate of 1 gives it 0.9 seconds; one of 0.1 would give 0.09, so 0.14 is used and the next
  // shot comes before the clip ends.
  gun.fireAnimSpeed = speedFor(clips::Fire, std::max(gun.fireRate * 0.9F, 0.14F));
  gun.fireAnimFadeSpeed = 0.02F;
  gun.readyAnimSpeed = speedFor(clips::Ready, gun.readyTime);
  gun.reloadAnimSpeed = gun.shellRldAnimSpeed = speedFor(clips::Reload, gun.reloadTime);
}

// Sprinting uses the hip position too, since the lowered pose comes from the clip on the Carry
// object.
void Hold(WeaponBehavior& gun, Vec3 hip, Vec3 aim) {
  gun.weaponUnzoomXPosition = gun.weaponSprintXPosition = hip.x;
  gun.weaponUnzoomYPosition = gun.weaponSprintYPosition = hip.y;
  gun.weaponUnzoomZPosition = gun.weaponSprintZPosition = hip.z;
  gun.weaponZoomXPosition = aim.x;
  gun.weaponZoomYPosition = aim.y;
  gun.weaponZoomZPosition = aim.z;
}

// Carry lies between the slot and the model, so that the sprint clip and the gun's own clips have
// separate players. The model must bring its own ClipPlayer, which is dereferenced unchecked at
// the end.
void AddModel(WeaponBehavior& gun, int number) {
  Object& carry = gun.object.AddChild("Carry");
  gun.sprintAnimation = carry.Add<ClipPlayer>();
  gun.sprintAnimation->Add(clips::RifleSprinting, {"gun sprint", SprintClip});
  const art::HeldGun held = art::AddHeldGun(carry, number);
  gun.weaponMesh = held.model;
  gun.GunsObject = {held.rig};
  gun.Body = held.body;
  if (number == ShotgunNumber || number == Mp5Number)
    gun.Skin = art::GunSkin(number, art::RewardSkin);
  gun.muzzleFlash = held.muzzleFlash;
  gun.shotOrigin = gun.actionCamBulletSpawnPoint = held.muzzle;
  gun.shellEjectPosition = held.ejectionPort;
  gun.muzzleLightObj = held.muzzle->Add<Light>();
  gun.muzzleLightObj->color = {0.16F, 0.1F, 0.04F, 1};
  gun.muzzleLightObj->range = 6;
  Hold(gun, held.hipPosition, held.aimPosition);
  FitClips(gun, *held.model->Get<ClipPlayer>());
}

// The shell's delay depends on the fire rate: at 0.8 seconds between shots it leaves after 0.36,
// at 0.5 or less at once.
WeaponBehavior& AddGun(Object& holder, const RosterGun& entry) {
  const GunStats& stats = GunStatsOf(entry.number);
  WeaponBehavior& gun = AddSlot(holder, entry.slotName);
  SetBallistics(gun, stats);
  SetFeel(gun, stats);
  SetSounds(gun, stats);
  AddModel(gun, entry.number);
  gun.spawnShell = true;
  gun.shellDuration = 1;
  // A pump or a bolt has to be worked first.
  gun.shellEjectDelay = stats.fireRate > 0.5F ? stats.fireRate * 0.45F : 0;
  return gun;
}

}  // namespace

// The player's pool must be set before this call, as the shells are registered in it.
PlayerWeapons& AddWeaponSlots(Object& holder, FPSPlayer& player, bool canSwitch) {
  auto& slots = holder.Add<PlayerWeapons>();
  holder.Add<GunSelected>()._PlayerWeapon = slots;
  WeaponBehavior& hands = AddSlot(holder, "Unarmed");
  hands.unarmed = true;
  hands.canZoom = false;
  slots.weaponOrder.emplace_back(hands.object);
  const int cases = RegisterShells(*player.pool, false);
  const int hulls = RegisterShells(*player.pool, true);
  for (const RosterGun& entry : GunRoster) {
    WeaponBehavior& gun = AddGun(holder, entry);
    // The number of projectiles picks the shell, not the gun's kind.
    gun.shellRBPoolIndex = gun.projectileCount > 1 ? hulls : cases;
    gun.haveWeapon = !canSwitch || entry.purchaseKey.empty();
    gun.cycleSelect = canSwitch;
    slots.weaponOrder.emplace_back(gun.object);
  }
  // Done after the loop, when the slots and their models are all in the tree.
  holder.SetLayerOfTree(layers::Weapon);
  return slots;
}

}  // namespace fern::content
