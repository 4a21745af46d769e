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

TEST(LevelOffers, OfflineAPanelSaysWhyAndNothingIsPaid) {
  Hunt hunt;
  hunt.RunOutTheClock();
  Os::Get().online = false;
  hunt.Wait(1);
  ASSERT_TRUE(hunt.Tap("SKIP LEVEL"));
  EXPECT_TRUE(hunt.level->offers.noInternetPanel->ActiveSelf());
  EXPECT_FALSE(store::Has("BORL2"));
}

TEST(LevelOffers, EveryThirdLevelOffersTheSkinOfAFreeGunUntilItIsWon) {
  Hunt hunt;
  const auto offered = [&](int level, int gun) {
    hunt.Enter({.level = level, .gun = gun, .started = false});
    return !hunt.level->objectivePanel->ActiveSelf();
  };
  EXPECT_FALSE(offered(4, 1));
  EXPECT_FALSE(offered(3, 3));
  for (const auto& [gun, key] : {std::pair(1, keys::ShotGunSkin), std::pair(2, keys::Mp5GunSkin)}) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(offered(3, gun));
    ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.Tap("Close"); }));
    EXPECT_TRUE(hunt.level->objectivePanel->ActiveSelf());
    ASSERT_TRUE(offered(6, gun));
    hunt.Watch("GET SKIN");
    EXPECT_EQ(store::GetInt(key), 1);
    EXPECT_TRUE(hunt.level->objectivePanel->ActiveSelf());
    EXPECT_FALSE(offered(9, gun));
  }
  EXPECT_EQ(Hunt::TimesLogged("MP5_Skin_Applied_FreeMode"), 1);
  store::SetInt(keys::Mp5GunSkin, 0);
  FirebaseManager::Instance->GunSkinsInGamePlay = false;
  EXPECT_FALSE(offered(3, 2));
}

TEST(LevelOffers, TheFifthVideoStartsTheAdFreeDay) {
  Hunt hunt;
  hunt.Win();
  ASSERT_TRUE(hunt.Tap("NO ADS"));
  for (int i = 0; i < 4; ++i) hunt.Watch("WATCH");
  EXPECT_EQ(hunt.level->offers.noOfAdsLeft->text, "4/5");
  EXPECT_FALSE(AdsManager::isAdsRemovedByReward);
  hunt.Watch("WATCH");
  EXPECT_TRUE(AdsManager::isAdsRemovedByReward);
  EXPECT_EQ(Hunt::TimesLogged("Removed_Ads_24_Hours_FreeMode"), 1);
  ASSERT_TRUE(hunt.Tap("OK"));

  // Meanwhile only the second network has videos, and skins come from the first.
  hunt.Wait(4);
  hunt.Watch("DOUBLE COINS");
  EXPECT_EQ(store::GetInt(keys::TotalCash), 80);
  hunt.Enter({.level = 3, .started = false});
  ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.Tap("GET SKIN"); }));
  EXPECT_TRUE(hunt.level->offers.noAdAvailablePanel->ActiveSelf());
}

}  // namespace
}  // namespace fern
