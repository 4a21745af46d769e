#include "engine/os/Os.h"
#include "game/services/ads/AdRequests.h"
#include "game/shared/Settings.h"
#include "playtest/tour/Tour.h"

namespace fern::playtest {

void VisitAds(Tour& tour) {
  const Settings before = settings;
  settings.remote["Enable_GDPR_in_Game"] = true;
  Session& game = tour.Game();
  game.Wait(1);
  settings = before;
  tour.Save("ads-consent");
  tour.Tap("I AGREE");

  game.Load("SampleScene");
  os::Share("Fernfall", "");
  game.Wait(0.5);
  tour.Save("ads-test-screen");
  game.Wait(5);
  ads::ShowInterstitial(ads::Order::AdmobFirst);
  game.Wait(0.5);
  tour.Save("ads-interstitial");
  tour.Tap("CloseAd");
  ads::ShowRewarded(ads::Order::AdmobFirst);
  game.Wait(2);
  tour.Save("ads-rewarded");
}

}  // namespace fern::playtest
