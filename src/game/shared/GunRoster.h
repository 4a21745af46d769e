#pragma once

#include <array>
#include <string_view>

namespace fern {

struct RosterGun {
  // What `keys::G` holds, and the gun's weapon slot.
  int number;
  // What `keys::GUN` holds. Never shown to players.
  std::string_view name;
  // Holds 1 once the gun is bought; empty for the guns that are always owned.
  std::string_view purchaseKey;
  // The name of its object among the player's weapon slots.
  std::string_view slotName;
  std::string_view displayName;
  bool unlocksByVideo = false;
};

inline constexpr std::array<RosterGun, 18> GunRoster{{
    {1, "SHORTGUN", "", "Shotgun", "Shotgun"},
    {2, "MP5", "", "MP5", "MP5"},
    {3, "AK47", "AK47Purchased", "AK47", "AK-47", true},
    {4, "M4", "M4Purchased", "M4", "M4", true},
    {5, "SNIPER", "Sniper1Purchased", "Sniper 1", "Scout Sniper", true},
    {6, "SNIPER2", "Sniper2Purchased", "Sniper 2", "Heavy Sniper", true},
    {7, "Cqc11", "Cqc11Purchased", "Cqc-11", "CQC-11"},
    {8, "G36c", "G36cPurchased", "G36c", "G36C", true},
    {9, "Hk416", "Hk416Purchased", "Hk416", "HK416"},
    {10, "ScarL", "ScarLPurchased", "ScarL", "SCAR-L"},
    {11, "M5", "M5Purchased", "M5", "M5", true},
    {12, "SMG3", "SMG3Purchased", "SMG3", "SMG-3"},
    {13, "ShotNew", "ShotNewPurchased", "ShotNew", "Combat Shotgun"},
    {14, "MP5New", "MP5NewPurchased", "MP5New", "MP5 Elite"},
    {15, "AK47New", "AK47NewPurchased", "AK47New", "AK-47 Elite"},
    {16, "CQCNew", "CQCNewPurchased", "CQCNew", "CQC Elite"},
    {17, "HK14New", "HK14NewPurchased", "HK14New", "HK14 Elite"},
    {18, "G36New", "G36NewPurchased", "G36New", "G36 Elite"},
}};
inline constexpr int GunCount = static_cast<int>(GunRoster.size());

inline constexpr int ShotgunNumber = 1;
inline constexpr int Mp5Number = 2;

constexpr bool IsGunNumber(int number) { return number >= 1 && number <= GunCount; }
// Throws on a number outside 1..18.
constexpr const RosterGun& GunByNumber(int number) { return GunRoster.at(number - 1); }
constexpr bool HasScope(int number) { return number == 5 || number == 6; }

}  // namespace fern
