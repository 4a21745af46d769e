/*
 * Creates the app's service objects and wires them to their clients, with addresses, ad settings
 * and local flags taken from the shared settings. AddServices runs the online part, then the ads,
 * then the experience levels. Within each part the clients are added before the managers that hold
 * references to them.
 */
#include "content/scenes/Services.h"

#include "clients/ads/HouseAdNetwork.h"
#include "clients/ads/HouseConsent.h"
#include "clients/ads/HousePlacementNetwork.h"
#include "clients/online/Analytics.h"
#include "clients/online/RemoteConfig.h"
#include "content/screens/system/AdScreens.h"
#include "content/screens/system/Notices.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/GDPRScript.h"
#include "game/services/online/FirebaseHandler.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/online/ServerTime.h"
#include "game/services/xpmanager.h"

namespace fern::content {
namespace {

// A kill gives 5 or 10, so the first level comes within two hunts and the last after most of them.
constexpr int ExperienceThresholds[] = {20,   60,   120,  200,  300,  430,  600,  800,  1050, 1350,
                                        1700, 2100, 2600, 3200, 3900, 4700, 5600, 6700, 8000};

// Yields an empty string for a missing key. A value that is there must hold a string, or std::get
// throws std::bad_variant_access.
std::string LocalText(const std::string& key) {
  const auto found = settings.remote.find(key);
  return found == settings.remote.end() ? "" : std::get<std::string>(found->second);
}

void AddOnlineServices() {
  Object& online = NewObject("FirebaseManager");
  auto& analytics = online.Add<Analytics>();
  // Without a log folder the file keeps its default.
  if (!settings.logFolder.empty()) analytics.file = settings.logFolder / "analytics.jsonl";
  auto& config = online.Add<RemoteConfig>();
  config.address = settings.addresses.remoteConfig;
  config.local = settings.remote;

  auto& manager = online.Add<FirebaseManager>();
  // The manager and the crash reporter below share this one client.
  manager.client = config;
  manager.defaultADUrl = LocalText("ADUrl");
  manager.defaultClickURL = LocalText("ClickURL");
  online.Add<FirebaseCrashlytics>().client = config;
  online.Add<FirebaseHandler>();
  online.Add<HalvixAnalyticsEvents>();

  auto& time = NewObject("TimeManager").Add<ServerTime::TimeManager>();
  // With no server in the settings, the component's own default url stays. The setting is the part
  // before "/Time.php", so it should not end in a slash.
  if (!settings.addresses.timeServer.empty())
    time.url = settings.addresses.timeServer + "/Time.php";
}

void AddAdServices() {
  Object& root = NewObject("AdsManager");
  auto& screens = root.Add<HouseScreens>();
  DressHouseScreens(screens);
  auto& first = root.Add<HouseAdNetwork>();
  auto& second = root.Add<HousePlacementNetwork>();
  auto& consent = root.Add<HouseConsent>();
  // Both networks and the consent form show themselves through the same HouseScreens object.
  first.screens = second.screens = consent.screens = screens;
  second.rewardedPlacement = settings.ads.halvixRewardedId;

  auto& ads = root.Add<AdsManager>();
  // The cast selects the AdSettings base of the component, so the assignment fills in the settings
  // and leaves the fields that AdsManager itself declares as they are.
  static_cast<AdSettings&>(ads) = settings.ads;
  ads.admob = first;
  ads.halvix = second;
  root.Add<GDPRScript>().client = consent;
  AddNotices(root);
}

}  // namespace

void AddServices() {
  AddOnlineServices();
  AddAdServices();
  // assign replaces whatever the list held with the 19 thresholds, which have to stay in ascending
  // order.
  NewObject("xpmanager")
      .Add<xpmanager>()
      .xpLevels.assign(std::begin(ExperienceThresholds), std::end(ExperienceThresholds));
}

}  // namespace fern::content
