/*
 * Takes the tour through the consent form, a test screen and two kinds of ad, saving a picture of
 * each.
 */
#include "engine/os/Os.h"
#include "game/services/ads/AdRequests.h"
#include "game/shared/Settings.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {

void VisitAds(Tour& tour) {
  const Settings before = settings;
  settings.remote["Enable_GDPR_in_Game"] = true;
  Session& game = tour.Game();
  game.Wait(1);
  // Puts all settings back, so that the forced flag lasts only for the wait above.
  settings = before;
  tour.Save("ads-consent");
  tour.Tap("I AGREE");

  game.Load("SampleScene");
  os::Share("Fernfall", "");
  tour.SaveAfter(0.5, "ads-test-screen");
  game.Wait(5);
  ads::ShowInterstitial(ads::Order::AdmobFirst);
  tour.SaveAfter(0.5, "ads-interstitial");
  tour.Tap("CloseAd");
  ads::ShowRewarded(ads::Order::AdmobFirst);
  tour.SaveAfter(2, "ads-rewarded");
}

}  // namespace fern::playtest
