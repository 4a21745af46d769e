/*
 * Moves the player from one weapon slot to another. SelectWeapon is the way in for the first gun,
 * for the cycling buttons and for off-hand throws, and it runs Switch as a routine that lowers the
 * old gun, equips the new one and then ends the switch. While `switching` is set, buttons and
 * reload requests are ignored, and the new gun reads it to know that it should be drawn.
 */
#include "game/combat/weapons/PlayerWeapons.h"

#include "engine/store/Store.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/shared/GunRoster.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "kit/FPSPlayer.h"
#include "kit/Ironsights.h"
#include "kit/Walker.h"
#include "kit/WeaponSway.h"

namespace fern {
namespace {

constexpr float LoweringTime = 0.2F;
constexpr float LoweredPitch = 25;

bool WearsWonSkin(int slot) {
  return (slot == ShotgunNumber && store::GetInt(keys::ShotGunSkin) == 1) ||
         (slot == Mp5Number && store::GetInt(keys::Mp5GunSkin) == 1);
}

}  // namespace

WeaponBehavior& PlayerWeapons::Gun(int slot) const {
  return *weaponOrder.at(slot)->Get<WeaponBehavior>();
}

void PlayerWeapons::OnStart() {
  player = object.GetInParents<FPSPlayer>();
  // The reload button does nothing in the middle of a switch.
  player->walker->checkForReload = [self = Ref(this)] {
    if (self->CurrentGun().IsLive() && !self->switching) self->CurrentGun().CheckForReload();
  };
  const int slotCount = static_cast<int>(weaponOrder.size());
  for (int slot = 0; slot < slotCount; ++slot) Gun(slot).weaponNumber = slot;
  firstWeapon = store::GetInt(keys::G);
  // The purchases must be applied before the test of `haveWeapon` below. A gun without a purchase
  // key keeps the state it was set up with.
  if (scene::ActiveName() == scenes::Survival) {
    for (const RosterGun& gun : GunRoster) {
      if (!gun.purchaseKey.empty())
        IsWeaponUnlock(gun.slotName, store::GetInt(gun.purchaseKey) == 1);
    }
  }
  // The range is tested first because Gun throws on a bad slot. With 10 slots, a stored 12 or -1
  // gives slot 0, as does a gun that is not owned.
  const bool owned = firstWeapon >= 0 && firstWeapon < slotCount && Gun(firstWeapon).haveWeapon;
  SelectWeapon(owned ? firstWeapon : 0);
}

void PlayerWeapons::IsWeaponUnlock(std::string_view weaponName, bool isUnlock) {
  for (const Ref<Object>& slot : weaponOrder) {
    if (slot->name != weaponName) continue;
    WeaponBehavior& gun = *slot->Get<WeaponBehavior>();
    gun.haveWeapon = gun.cycleSelect = isUnlock;
  }
}

void PlayerWeapons::OnFrame() {
  if (switching || time::Scale() <= 0) return;
  // Both buttons in one frame cancel out to 0.
  const int step = static_cast<int>(player->controls->Pressed(Action::NextWeapon)) -
                   static_cast<int>(player->controls->Pressed(Action::PreviousWeapon));
  if (step != 0 && NeighbourSlot(step) != currentWeapon) SelectWeapon(NeighbourSlot(step));
}

// A switch ends with its object.
void PlayerWeapons::OnDisable() {
  // Without this, a switch cut short would leave the flag set and block cycling for good. There is
  // no player yet if OnStart has not run.
  if (player) SetSwitching(false);
}

int PlayerWeapons::NeighbourSlot(int step) const {
  const int count = static_cast<int>(weaponOrder.size());
  for (int i = 1; i < count; ++i) {
    // Adding `count` keeps the sum from going negative for a step of 1 or -1. With 5 slots, slot 1
    // and step -1, the slots tried are 0, 4, 3 and 2.
    const int slot = (currentWeapon + step * i + count) % count;
    if (Gun(slot).haveWeapon && Gun(slot).cycleSelect) return slot;
  }
  return currentWeapon;
}

void PlayerWeapons::SelectWeapon(int index, bool isOffhandThrow, bool endOffhandThrow) {
  // The flags are set before the routine starts, since the new gun's DrawGun reads them.
  offhandThrowActive = isOffhandThrow;
  offhandThrowJustEnded = endOffhandThrow;
  change.Stop();
  change = Start(Switch(index));
}

Routine PlayerWeapons::Switch(int index) {
  SetSwitching(true);
  WeaponBehavior& old = CurrentGun();
  // A gun that is not live needs no lowering, so the routine gets to Equip without waiting for a
  // frame.
  if (old.IsLive()) {
    old.gunAnglesTarget = {LoweredPitch, 0, 0};
    for (float elapsed = 0; elapsed < LoweringTime; elapsed += time::Delta()) {
      player->sway->lowered = SmoothStep(0, LoweringTime, elapsed);
      co_await NextFrame();
    }
  }
  Equip(index);
  SetSwitching(false);
}

// The order matters: `hideWeapon` is cleared before InitializeWeapon, which may set it again for
// an empty gun, and the target angles are zeroed first because DrawGun copies them.
void PlayerWeapons::Equip(int index) {
  WeaponBehavior& gun = Gun(index);
  for (const Ref<Object>& slot : weaponOrder) slot->SetActive(false);
  currentWeapon = index;
  player->weapon = gun;
  player->walker->hideWeapon = false;
  player->sway->Snap();
  gun.gunAnglesTarget = {};
  gun.object.SetActive(true);
  gun.InitializeWeapon();
  if (WearsWonSkin(index)) gun.ApplySkin();
}

void PlayerWeapons::SetSwitching(bool on) {
  switching = player->ironsights->switching = on;
  if (!on) player->sway->lowered = 0;
}

void GunSelected::OnStart() {
  WeaponBehavior& hands = _PlayerWeapon->Gun(0);
  hands.object.SetActive(false);
  hands.haveWeapon = false;
}

}  // namespace fern
