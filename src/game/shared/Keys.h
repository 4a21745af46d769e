#pragma once

#include <string>
#include <string_view>

// The names under which progress is saved. Players' saves depend on their exact lettering.
// The guns' ownership keys are in the gun roster.
namespace fern::keys {

// Money and experience.
inline constexpr std::string_view TotalCash = "TotalCash";
inline constexpr std::string_view TotalSilver = "TotalSilver";
inline constexpr std::string_view Diamonds = "Diamonds";
inline constexpr std::string_view TotalXP = "TotalXP";
inline constexpr std::string_view XpCurrent = "XpCurrent";

// What the player chose: the creature's key, the gun's number and name, the levels.
inline constexpr std::string_view Animal = "Animal";
inline constexpr std::string_view G = "G";
inline constexpr std::string_view GUN = "GUN";
inline constexpr std::string_view DinoIndex = "DinoIndex";
inline constexpr std::string_view SurvivalSelectLevel = "SurvivalSelectLevel";
inline constexpr std::string_view ArcherSelectLevel = "ArcherSelectLevel";

// Progress. `PlayerLevel` is the highest open survival level and `Xp` the highest archery level.
inline constexpr std::string_view PlayerLevel = "PlayerLevel";
inline constexpr std::string_view Xp = "Xp";
inline constexpr std::string_view Xpimage = "Xpimage";
inline constexpr std::string_view SurvivalUnlock = "SurvivalUnlock";
inline constexpr std::string_view LevelsPlayed = "LevelsPlayed";
inline constexpr std::string_view SurMode = "SurMode";
inline constexpr std::string_view ShotGunSkin = "ShotGunSkin";
inline constexpr std::string_view Mp5GunSkin = "Mp5GunSkin";

// First visits and things that happen once.
inline constexpr std::string_view FirstRun = "1";
inline constexpr std::string_view FirstTime = "FirstTime";
inline constexpr std::string_view DinoFiresttime = "DinoFiresttime";
inline constexpr std::string_view ModeSelectionFirst = "ModeSelectionFirst";
inline constexpr std::string_view PlayCount = "PlayCount";
inline constexpr std::string_view PlayCount1 = "PlayCount1";
inline constexpr std::string_view ShowAD = "ShowAD";
inline constexpr std::string_view ShareClikced = "ShareClikced";
inline constexpr std::string_view rateus = "rateus";

// Settings and profile.
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view CurVol = "CurVol";
inline constexpr std::string_view Sensitivity = "Sensitivity";
inline constexpr std::string_view AutoFire = "AutoFire";
inline constexpr std::string_view PlayerName = "PlayerName";
inline constexpr std::string_view ImageNo = "ImageNo";

// Archery.
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view OpenFire = "OpenFire";
inline constexpr std::string_view OpenIce = "OpenIce";
inline constexpr std::string_view NormalHit = "NormalHit";
inline constexpr std::string_view FireHit = "FireHit";
inline constexpr std::string_view FreezHit = "FreezHit";
inline constexpr std::string_view HeadShots = "HeadShots";
inline constexpr std::string_view BodyShots = "BodyShots";

// The older tower-defence loop.
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view selectedCharacter = "selectedCharacter";
inline constexpr std::string_view audio = "audio";

// The ad-free reward: videos watched for it, and when it began.
inline constexpr std::string_view WatchAds = "WatchAds";
inline constexpr std::string_view Year = "Year";
inline constexpr std::string_view Month = "Month";
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view Hour = "Hour";
inline constexpr std::string_view Min = "Min";
inline constexpr std::string_view Sec = "Sec";

// 1 once a hunting level is open; `prefix` is the creature's `levelKeyPrefix`.
inline std::string LevelUnlock(std::string_view prefix, int level) {
  return std::string(prefix) + std::to_string(level);
}
// The level last chosen on a level screen.
inline std::string ScreenLevel(std::string_view screen) { return std::string(screen) + "Level"; }

// A stat's upgrade level; `stat` is a word such as "Damage".
inline std::string GunStat(int gun, std::string_view stat) {
  return "Gun " + std::to_string(gun) + std::string(stat);
}
inline std::string GunTexture(int gun, int skin) {
  return "Gun" + std::to_string(gun) + "Texture" + std::to_string(skin);
}
inline std::string GunTextureSelected(int gun) {
  return "Gun" + std::to_string(gun) + "Texture Selected";
}

// What is open in the older tower-defence loop.
inline std::string Level(int index) { return "Level" + std::to_string(index); }
inline std::string Character(int index) { return "Character" + std::to_string(index); }

}  // namespace fern::keys
