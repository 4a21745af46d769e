/*
 * Ties each remote configuration key to the field that receives it. FirebaseManager walks the flag
 * table to register defaults and both tables to read values, so a field without a row is not
 * filled by a fetch.
 */
#pragma once

#include <string>
#include <string_view>

namespace fern {

// False and empty until a fetch succeeds; the registered defaults count only from then on.
struct RemoteValues {
  bool isOnlyHalvixAds = false;
  bool OffMenuAds = false;
  bool DisableJoyStick = false;
  bool HalvixPriority = false;
  bool GunsLocked = false;
  bool NextToMenu = false;
  bool isAdmob = false;
  bool Interstitial_MultipleAdids = false;
  bool Splash_MultipleAdids = false;
  bool isHalvix = false;
  bool SplashScreenintersitial = false;
  bool GunSkinsInGamePlay = false;
  bool Enable_GDPR_in_Game = false;
  bool IsAppOpenAd = false;
  std::string ADUrl;
  std::string ClickURL;
};

struct RemoteFlag {
  std::string_view key;
  // What the client returns when the remote side has no value for the key. NextToMenu starts as
  // false, yet becomes true after a successful fetch that lacks it.
  bool byDefault;
  // A pointer to member, so one constant row can fill whichever RemoteValues object it is applied
  // to.
  bool RemoteValues::*field;
};

// Keys and field names differ in places: "Menu_Ad_Check" fills OffMenuAds and "Admobads" fills
// isAdmob. Renaming a field is free, but a key must keep matching the remote side.
inline constexpr RemoteFlag RemoteFlags[] = {
    {"Halvix_Admob_Check", false, &RemoteValues::isOnlyHalvixAds},
    {"Menu_Ad_Check", false, &RemoteValues::OffMenuAds},
    {"Disable_Joystick", false, &RemoteValues::DisableJoyStick},
    {"HalvixPriority", false, &RemoteValues::HalvixPriority},
    {"GunsLocked", false, &RemoteValues::GunsLocked},
    {"NextToMenu", true, &RemoteValues::NextToMenu},
    {"Admobads", true, &RemoteValues::isAdmob},
    {"Interstitial_MultipleAdids", true, &RemoteValues::Interstitial_MultipleAdids},
    {"Splash_MultipleAdids", true, &RemoteValues::Splash_MultipleAdids},
    {"HalvixAds", true, &RemoteValues::isHalvix},
    {"SplashScreenInterstitial", true, &RemoteValues::SplashScreenintersitial},
    {"GunSkinsInGamePlay", true, &RemoteValues::GunSkinsInGamePlay},
    {"Enable_GDPR_in_Game", false, &RemoteValues::Enable_GDPR_in_Game},
    {"IsAppOpenAd", false, &RemoteValues::IsAppOpenAd},
};

// Their defaults come from the settings.
struct RemoteText {
  std::string_view key;
  std::string RemoteValues::*field;
};

// FireBaseInitilization spells out the same two keys when it builds their defaults, so a changed
// key must change there too.
inline constexpr RemoteText RemoteTexts[] = {
    {"ADUrl", &RemoteValues::ADUrl},
    {"ClickURL", &RemoteValues::ClickURL},
};

}  // namespace fern
