/*
 * Checks the offers on a hunting level's panels that pay for watching a video: skins, double
 * coins, a skipped level and an ad-free day. ForEveryRewardButton walks through the buttons, and
 * the tests pass it a callback that presses them offline, without a video or with the video cut
 * short. ExpectNoRewardPaid then confirms that nothing was given. The other tests watch videos to
 * the end and look for the reward in the store.
 */
#include "engine/os/Os.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/online/FirebaseManager.h"
#include "support/Hunt.h"

namespace fern {
namespace {

TEST(LevelOffers, DoubleCoinsPaysOnceAndCountsThePanelUp) {
  Hunt hunt({.level = 2});
  hunt.Win();
  hunt.Watch("DOUBLE COINS");
  EXPECT_EQ(store::GetInt(keys::TotalCash), 160);
  EXPECT_FALSE(hunt.Tap("DOUBLE COINS"));
  const Text& coins = *hunt.level->panels.ScoreTextLComlete;
  // The stored cash is 160 at once, while the text climbs from 80 over about three seconds.
  // Halfway it should read near 120.
  EXPECT_EQ(coins.text, "80");
  hunt.Wait(1.5);
  EXPECT_NEAR(std::stoi(coins.text), 120, 10);
  hunt.Wait(1.5);
  EXPECT_EQ(coins.text, "160");
}

TEST(LevelOffers, SkippingALostLevelOpensTheNextAndLeaves) {
  Hunt hunt({.level = 4});
  hunt.RunOutTheClock();
  hunt.Watch("SKIP LEVEL");
  EXPECT_EQ(store::GetInt("BORL5"), 1);
  EXPECT_TRUE(hunt.WaitUntil([] { return scene::ActiveName() == scenes::Menu; }));
}

// Brings up each reward button of the mode in turn, and hands its label to `press`.
void ForEveryRewardButton(Hunt& hunt, const std::function<void(std::string_view)>& press) {
  // Level 3 offers the skin that belongs to the gun in hand, so both guns are needed to reach both
  // offers.
  for (const int gun : {1, 2}) {
    hunt.Enter({.level = 3, .gun = gun, .started = false});
    hunt.Wait(1);
    press("GET SKIN");
  }
  hunt.PressStart();
  hunt.RunOutTheClock();
  press("SKIP LEVEL");
  // The loss above paid nothing. This win of a level with one target is the only income, which is
  // why the cash must end at 40.
  hunt.Enter({});
  hunt.Win();
  press("DOUBLE COINS");
  ASSERT_TRUE(hunt.Tap("NO ADS"));
  hunt.Wait(1);
  press("WATCH");
}

void ExpectNoRewardPaid() {
  for (const std::string_view key : {keys::ShotGunSkin, keys::Mp5GunSkin, keys::WatchAds}) {
    EXPECT_EQ(store::GetInt(key), 0) << key;
  }
  EXPECT_FALSE(store::Has("BORL4"));
  EXPECT_EQ(store::GetInt(keys::TotalCash), 40);
}

// The member pointer picks which of the notices has to appear, so both causes share one walk
// through the buttons.
void ExpectEveryButtonToShow(Hunt& hunt, Ref<Object> LevelOffers::*notice) {
  ForEveryRewardButton(hunt, [&](std::string_view button) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(hunt.Tap(button));
    hunt.Wait(1);
    EXPECT_TRUE((hunt.level->offers.*notice)->ActiveSelf());
    EXPECT_TRUE(hunt.Tap("OK"));
  });
  ExpectNoRewardPaid();
}

TEST(LevelOffers, OfflineAPanelSaysWhyEvenIfAVideoWasLoadedBefore) {
  Hunt hunt;
  // A video is ready before the connection goes, which proves that being offline decides and not a
  // missing video.
  ASSERT_TRUE(AdsManager::Instance->IsAdmobRewardedVideoLoaded());
  Os::Get().online = false;
  ExpectEveryButtonToShow(hunt, &LevelOffers::noInternetPanel);
}

TEST(LevelOffers, WithoutAVideoAPanelSaysSo) {
  // Both ids are cleared before the Hunt is built, so neither network has a video to offer from
  // the start.
  settings.ads.admobRewardedVideoId.clear();
  settings.ads.HalvixAdId.clear();
  Hunt hunt;
  ExpectEveryButtonToShow(hunt, &LevelOffers::noAdAvailablePanel);
}

TEST(LevelOffers, AVideoLeftEarlyPaysNothing) {
  Hunt hunt;
  ForEveryRewardButton(hunt, [&](std::string_view button) {
    ASSERT_TRUE(hunt.Tap(button)) << button;
    EXPECT_TRUE(hunt.WaitUntil([&] { return hunt.Tap("SkipAd"); }, 3)) << button;
    hunt.Wait(4);
  });
  ExpectNoRewardPaid();
}

TEST(LevelOffers, EveryThirdLevelOffersTheSkinOfAFreeGunUntilItIsWon) {
  Hunt hunt;
  const auto offered = [&](int level, int gun) {
    hunt.Enter({.level = level, .gun = gun, .started = false});
    // An offer takes the place of the objective panel, so a hidden panel is the sign that one was
    // made.
    return !hunt.level->objectivePanel->ActiveSelf();
  };
  // Level 4 is not a multiple of three, and gun 3 has no skin on offer.
  EXPECT_FALSE(offered(4, 1));
  EXPECT_FALSE(offered(3, 3));
  for (const auto& [gun, key] : {std::pair(1, keys::ShotGunSkin), std::pair(2, keys::Mp5GunSkin)}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(offered(3, gun));
    ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.Tap("Close"); }));
    EXPECT_TRUE(hunt.level->objectivePanel->ActiveSelf());
    // Declining on level 3 leaves the skin open, so level 6 offers it again. Once it is won, level
    // 9 no longer does.
    ASSERT_TRUE(offered(6, gun));
    hunt.Watch("GET SKIN");
    EXPECT_EQ(store::GetInt(key), 1);
    EXPECT_TRUE(hunt.level->objectivePanel->ActiveSelf());
    EXPECT_FALSE(offered(9, gun));
  }
  EXPECT_EQ(Hunt::TimesLogged("MP5_Skin_Applied_FreeMode"), 1);
  // The skin is taken away again, so that the switched-off setting is the one thing left to
  // prevent the offer.
  store::SetInt(keys::Mp5GunSkin, 0);
  FirebaseManager::Instance->GunSkinsInGamePlay = false;
  EXPECT_FALSE(offered(3, 2));
}

TEST(LevelOffers, TheFifthVideoStartsTheAdFreeDay) {
  Hunt hunt;
  hunt.Win();
  ASSERT_TRUE(hunt.Tap("NO ADS"));
  // Four videos bring the count to 4/5 without any effect on ads; the fifth one starts the reward.
  for (int i = 0; i < 4; ++i) hunt.Watch("WATCH");
  EXPECT_EQ(hunt.level->offers.noOfAdsLeft->text, "4/5");
  EXPECT_FALSE(AdsManager::isAdsRemovedByReward);
  hunt.Watch("WATCH");
  EXPECT_TRUE(AdsManager::isAdsRemovedByReward);
  EXPECT_EQ(Hunt::TimesLogged("Removed_Ads_24_Hours_FreeMode"), 1);
  ASSERT_TRUE(hunt.Tap("OK"));

  // Meanwhile only the second network has videos, and they serve every reward.
  hunt.Wait(4);
  hunt.Watch("DOUBLE COINS");
  // The one kill paid 40, and doubling makes it 80.
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  hunt.Enter({.level = 3, .started = false});
  hunt.Wait(4);
  hunt.Watch("GET SKIN");
  EXPECT_EQ(store::GetInt(keys::Mp5GunSkin), 1);
  hunt.PressStart();
  hunt.RunOutTheClock();
  hunt.Watch("SKIP LEVEL");
  EXPECT_EQ(store::GetInt("BORL4"), 1);
}

}  // namespace
}  // namespace fern
