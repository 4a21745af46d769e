/*
 * Runs the ad service against simulated networks and checks what is shown, when the game is held
 * and when a reward is paid. Launch starts a fresh session with the service in its first scene,
 * and afterwards ties a Purse to the FixedCoins reward. Tests then ask for ads, tap the ad's own
 * buttons and let time pass. The save folder belongs to the fixture, so what one launch stores is
 * still there for the next within the same test.
 */
#include <ctime>

#include "content/scenes/AdTest.h"
#include "content/scenes/Services.h"
#include "engine/input/Input.h"
#include "engine/os/Os.h"
#include "engine/os/TempFolder.h"
#include "engine/store/Store.h"
#include "game/services/ads/AdRequests.h"
#include "game/services/ads/HandleMultipleAdIds.h"
#include "game/services/ads/Rewards.h"
#include "game/shared/Keys.h"
#include "playtest/Session.h"
#include "support/Stage.h"

namespace fern {
namespace {

using ads::Order;
using ads::VideoResult;

class Purse : public Component {
 public:
  int coins = 0;

  void Pay(int amount) { coins += amount; }
};

class Ads : public testing::Test {
 protected:
  // Runs after every test while the last session still exists, so a failure recorded anywhere
  // fails the test, even where no other check would notice it.
  ~Ads() override { EXPECT_EQ(failures::Count(), 0); }

  void Launch(const std::function<void()>& before = [] {}) {
    // Ends the old session before a new one opens the same save folder.
    game.reset();
    std::vector<SceneDefinition> scenes = content::AdTestScenes();
    scenes.insert(scenes.begin(), {{"StartUp", content::AddServices}, {"Empty", [] {}}});
    game.emplace(playtest::SessionOptions{.saveFolder = save.path, .buildList = scenes});
    // The session exists but no time has passed yet, so values stored here are in place before the
    // service starts working in the three seconds that follow.
    before();
    game->Wait(3);
    // The earlier Purse went with its session, so each launch needs a new one and must register it
    // again.
    purse = NewObject("Purse").Add<Purse>();
    rewards::PayWith(RewardAdType::FixedCoins, *purse, &Purse::Pay, 400);
  }

  void WatchToTheEnd() {
    game->Wait(5.1);
    EXPECT_TRUE(game->Tap("CloseAd"));
    game->Wait(0.2);
  }

  static AdsManager& Service() { return *AdsManager::Instance; }
  static bool Shows(const std::string& ad) { return static_cast<bool>(Find(ad + "(Clone)")); }

  TempFolder save;
  std::optional<playtest::Session> game;
  Ref<Purse> purse;
};

TEST_F(Ads, AVideoOfEitherNetworkHoldsTheGameAndPaysOnlyIfWatchedToTheEnd) {
  Launch();
  for (const Order order : {Order::AdmobFirst, Order::HalvixFirst}) {
    purse->coins = 0;
    // Game time must stand still behind the video: 4.5 seconds of waiting may not move it.
    const float before = time::Now();
    ASSERT_EQ(ads::ShowRewarded(order), VideoResult::Shown);
    game->Wait(4.5);
    EXPECT_EQ(time::Now(), before);
    ASSERT_TRUE(game->Tap("SkipAd"));
    game->Wait(3.2);
    EXPECT_EQ(purse->coins, 0);

    ASSERT_EQ(ads::ShowRewarded(order), VideoResult::Shown);
    WatchToTheEnd();
    EXPECT_EQ(purse->coins, 400);
    // Each order uses its own network's video: after the first round the Halvix one is still
    // loaded, after the second it has just been used up.
    EXPECT_EQ(Service().IsHalvixRewardedVideoLoaded(), order == Order::AdmobFirst);
  }
}

TEST_F(Ads, AVideoPaysNothingWhereNobodyPaysItsReward) {
  Launch();
  Service().currentRewardAdType = RewardAdType::DoubleCoins;
  ads::ShowRewarded(Order::AdmobFirst);
  WatchToTheEnd();
  EXPECT_EQ(purse->coins, 0);
  Service().currentRewardAdType = RewardAdType::FixedCoins;
  // Loading another scene takes the Purse away. The reward then has no receiver, and the check in
  // the fixture's destructor shows whether that passes without a failure.
  game->Load("Empty");
  ads::ShowRewarded(Order::AdmobFirst);
  WatchToTheEnd();
}

TEST_F(Ads, BannersGoWithTheNetworkAndComeBackWithIt) {
  Launch();
  EXPECT_TRUE(Shows("BannerAd"));
  EXPECT_FALSE(Shows("MediumRectangleAd"));
  ads::ShowPanelRectangle();
  EXPECT_FALSE(Shows("BannerAd"));
  EXPECT_TRUE(Shows("MediumRectangleAd"));

  Os::Get().online = false;
  // Lets the service notice the lost network before the requests. The interstitial must then
  // neither appear nor hold the game.
  game->Frames(2);
  ads::ShowInterstitial(Order::AdmobFirst);
  EXPECT_EQ(ads::ShowRewarded(Order::AdmobFirst), VideoResult::Offline);
  EXPECT_FALSE(Shows("MediumRectangleAd") || GameHold::Any());

  Os::Get().online = true;
  game->Wait(0.5);
  EXPECT_TRUE(Shows("BannerAd"));
}

TEST_F(Ads, InterstitialsReloadButTheStartUpOneShowsOnce) {
  Launch();
  Service().ShowInterstitialOneTimeShow();
  ASSERT_TRUE(game->Tap("CloseAd"));
  for (int i = 0; i < 2; ++i) {
    game->Wait(0.2);
    Service().ShowInterstitialAd(InterstitialAdnetwork::AdmobInterstitial);
    ASSERT_TRUE(game->Tap("CloseAd"));
  }
  EXPECT_FALSE(Service().IsInterstitialOneTimeShowLoaded());
}

TEST_F(Ads, ARewardedLoadThatFailsIsTriedAgain) {
  Launch();
  Os::Get().online = false;
  // The video loaded earlier still plays without a network; the load that should replace it is the
  // one that fails.
  Service().ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
  WatchToTheEnd();
  EXPECT_FALSE(Service().IsAdmobRewardedVideoLoaded());
  // With the service off, no return of the network is noticed: only the retry can load it.
  Service().SetEnabled(false);
  Os::Get().online = true;
  game->Wait(5.2);
  EXPECT_TRUE(Service().IsAdmobRewardedVideoLoaded());
}

TEST_F(Ads, WithoutUnitsThereIsNoAd) {
  settings.ads.admobRewardedVideoId = settings.ads.HalvixAdId = "";
  Launch();
  EXPECT_EQ(ads::ShowRewarded(Order::AdmobFirst), VideoResult::NoneLoaded);
  settings.ads.testMode = true;
  Launch();
  EXPECT_EQ(ads::ShowRewarded(Order::HalvixFirst), VideoResult::Shown);
}

TEST_F(Ads, TheFifthVideoSwitchesAdsOffButLeavesRewardsWithinReach) {
  Launch();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rewards::CountAdFreeVideo(), rewards::AdFreeStep::Counted);
  EXPECT_EQ(rewards::CountAdFreeVideo(), rewards::AdFreeStep::Started);
  // The fifth video starts the ad-free time without raising the count, so the progress still reads
  // 4/5.
  EXPECT_EQ(rewards::AdFreeProgress(), "4/5");
  // The new session must find the ad-free time in the save. Banners and interstitials stay away,
  // but a rewarded video can still be watched and pays.
  Launch();
  ads::ShowPlayBanner();
  ads::ShowInterstitial(Order::HalvixFirst);
  EXPECT_FALSE(Shows("BannerAd") || GameHold::Any());
  Service().ShowRewardedVideoAd(RewardedAdnetwork::AdmobRewardedVideo);
  WatchToTheEnd();
  EXPECT_EQ(purse->coins, 400);
}

TEST_F(Ads, TheAdFreeDayEndsAtTheFirstStartADayLater) {
  // Fixes the time zone, so that the stored date and the simulated clock agree on every machine.
  setenv("TZ", "UTC", 1);
  tzset();
  // The simulated calendar starts at noon on 1 June 2025.
  const struct {
    int month, day, hour, minute;
    bool adFree;
  } starts[] = {{5, 31, 12, 1, true},
                {5, 31, 12, 0, false},
                {7, 1, 0, 0, true},
                {6, 31, 0, 0, false},
                {6, 1, 99, 0, false}};
  // At noon on 1 June, 12:01 the day before is 23 hours 59 minutes ago and still counts, while
  // 12:00 is a full day and does not. A date ahead keeps the ads off. 31 June and hour 99 do not
  // exist and are refused, not carried over into the next month or day.
  for (const auto& start : starts) {
    Launch([&] {
      store::SetInt(keys::WatchAds, 4);
      store::SetInt(keys::Year, 2025);
      store::SetInt(keys::Month, start.month);
      store::SetInt(keys::Day, start.day);
      store::SetInt(keys::Hour, start.hour);
      store::SetInt(keys::Min, start.minute);
    });
    EXPECT_EQ(AdsManager::isAdsRemovedByReward, start.adFree) << start.month << "-" << start.day;
    // Once the time is over the count returns to 0, so five more videos are needed.
    EXPECT_EQ(store::GetInt(keys::WatchAds), start.adFree ? 4 : 0);
  }
}

TEST_F(Ads, ComingBackToTheWindowShowsTheAppOpenAdIfTheFlagSaysSo) {
  for (const bool flag : {false, true}) {
    settings.remote = {{"IsAppOpenAd", flag}};
    Launch();
    // Leaves the window and comes back, with a pause after each step for the service to see the
    // change.
    Input::Get().state.focused = false;
    game->Wait(0.2);
    Input::Get().state.focused = true;
    game->Wait(0.2);
    EXPECT_EQ(Shows("AppOpenAd"), flag);
  }
}

TEST_F(Ads, ConsentIsAskedOnlyUnderTheFlagAndOnlyOnce) {
  Launch();
  EXPECT_FALSE(Shows("ConsentForm"));
  settings.remote = {{"Enable_GDPR_in_Game", true}};
  Launch();
  ASSERT_TRUE(game->Tap("NO, THANKS"));
  game->Wait(1);
  EXPECT_FALSE(Shows("ConsentForm"));
  // A refusal is an answer too: it is saved, and the next launch may not ask again.
  Launch();
  EXPECT_FALSE(Shows("ConsentForm"));
}

TEST_F(Ads, UnitsRotateHighMediumLow) {
  Launch();
  auto& rotation = NewObject("Rotation").Add<HandleMultipleAdIds>();
  // The fourth step must come round to the first unit again.
  for (const char* unit : {"high", "medium", "low", "high"}) {
    rotation.HandleInterstitialId();
    EXPECT_TRUE(Service().admobInterstitialId.ends_with(unit));
  }
}

TEST_F(Ads, TheTestScreenStartsAtItsFirstSceneAndGoesRound) {
  Launch();
  // Enters at the last scene on purpose: the test screen must still begin at SampleScene. From
  // there each tap goes one scene on, and the last leads back to the first.
  game->Load("SampleSceneNext2");
  for (const char* expected :
       {"SampleScene", "SampleSceneNext1", "SampleSceneNext2", "SampleScene"}) {
    game->Frames(2);
    EXPECT_EQ(scene::ActiveName(), expected);
    ASSERT_TRUE(game->Tap("Load Next Scene"));
  }
}

}  // namespace
}  // namespace fern
