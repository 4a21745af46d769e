#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class FPSPlayer;
class WeaponBehavior;

// The weapon slots: slot n holds gun n of the roster, and slot 0 the empty hands.
// The first gun is in hand as soon as this component has started.
class PlayerWeapons : public Component {
 public:
  static inline Ref<PlayerWeapons> Instance;

  // Children of its object, each with a WeaponBehavior.
  std::vector<Ref<Object>> weaponOrder;
  int firstWeapon = 0;
  int currentWeapon = 0;
  // From the start of a switch until the new gun has been drawn.
  bool switching = false;

  // A gun with `shadeWeapon` takes this colour while something stands between it and the sun.
  Ref<Object> sunLight;
  Color shadeColor{0.6F, 0.6F, 0.65F, 1};
  Color waterMuzzleFlashColor{0.4F, 0.7F, 1, 1};

  // An off-hand throw: the grenade is taken up for one throw, and then the gun comes back.
  int grenadeWeapon = -1;
  bool offhandThrowActive = false;
  bool offhandThrowJustEnded = false;
  bool pullGrenadeState = false;
  bool grenadeButtonHeld = false;
  bool grenadeThrownState = false;
  bool displayingGrenade = false;

  WeaponBehavior& Gun(int slot) const;
  WeaponBehavior& CurrentGun() const { return Gun(currentWeapon); }
  void IsWeaponUnlock(std::string_view weaponName, bool isUnlock);
  // Lowers the gun in hand and draws that of the slot.
  void SelectWeapon(int index, bool isOffhandThrow = false, bool endOffhandThrow = false);
  // The next or the previous slot that cycling reaches; the current one if there is no other.
  int NeighbourSlot(int step) const;

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Routine Switch(int index);
  void Equip(int index);
  void SetSwitching(bool on);

  Ref<FPSPlayer> player;
  Task change;
};

// Takes the empty hands out of play when the scene starts.
class GunSelected : public Component {
 public:
  Ref<PlayerWeapons> _PlayerWeapon;

  void OnStart() override;
};

}  // namespace fern
