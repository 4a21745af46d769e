/*
 * Tests the gun shop through its own buttons: buying, unlocking by video, upgrades, skins and
 * turning the model. The fixture walks to the shop before each test, and tests then set the coins
 * in the store, press a button and check coins, ownership and the chosen gun. Guns are numbered
 * from one, with numbers 1 and 2 owned at the start and 2 chosen, while the shop's own lists count
 * from zero.
 */
#include "game/menu/Decorations.h"
#include "game/selection/GunSelection.h"
#include "support/MenuVisit.h"

namespace fern {
namespace {

class GunShop : public testing::Test, public MenuVisit {
 protected:
  GunShop() { Press({"PLAY", "Hunting", "NEXT"}); }

  // A failed ASSERT leaves only this helper; the calling test goes on.
  void Show(int gun) { ASSERT_TRUE(walker.PickGun(gun)); }
  static void SetCoins(int coins) { store::SetInt(keys::TotalCash, coins); }
  static std::string Chosen() {
    return fmt::format("{} {}", store::GetInt(keys::G), store::GetString(keys::GUN));
  }

  // Bound after the MenuVisit base is built but before the presses in the constructor's body, so
  // instant must already be set once the menu is loaded.
  GunSelection& shop = *GunSelection::instant;
};

TEST_F(GunShop, SellsForTheExactPriceAndNotACoinLess) {
  Show(5);
  EXPECT_FALSE(Offers("SELECT"));
  // One coin short: the refusal must leave coins, chosen gun and till untouched.
  SetCoins(shop.SniperPrice - 1);
  Press({"Buy"});
  EXPECT_TRUE(Shows("NOT ENOUGH COINS"));
  EXPECT_EQ(Coins(), shop.SniperPrice - 1);
  EXPECT_EQ(Chosen(), "2 MP5");
  const AudioSource& till = *Find("Till")->Get<AudioSource>();
  EXPECT_FALSE(till.IsPlaying());

  SetCoins(shop.SniperPrice);
  Press({"Close", "Buy"});
  EXPECT_TRUE(till.IsPlaying());
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(store::GetInt("Sniper1Purchased"), 1);
  EXPECT_EQ(Chosen(), "5 SNIPER");
  EXPECT_TRUE(Offers("SELECT"));
  EXPECT_FALSE(Offers("Buy"));
  // Showing a gun that is owned chooses it, without a press on SELECT.
  Show(1);
  EXPECT_EQ(Chosen(), "1 SHORTGUN");
}

TEST_F(GunShop, EveryGunCanBeReachedAndBoughtForThePriceShown) {
  for (int gun = 3; gun <= GunCount; ++gun) {
    SCOPED_TRACE(gun);
    Show(gun);
    EXPECT_EQ(Offers("VideoUnlock"), GunByNumber(gun).unlocksByVideo);
    // Takes the price from the label the player sees and adds 7, so exactly 7 coins remain if the
    // shop charges what it shows.
    SetCoins(std::stoi(shop.BuyButtonCash->text) + 7);
    Press({"Buy"});
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(store::GetInt(keys::G), gun);
    EXPECT_FALSE(Offers("VideoUnlock"));
  }
}

TEST_F(GunShop, OnlyTheGunsForSaleWearALock) {
  for (int gun = 1; gun <= GunCount; ++gun) {
    EXPECT_EQ(shop.gunsSelBtns[gun - 1]->Child(GunSelection::LockOverlay).ActiveSelf(), gun > 2)
        << gun;
  }
}

TEST_F(GunShop, TwoVideosUnlockTheGunOnShowForTheSecond) {
  Show(3);
  Press({"VideoUnlock"});
  EXPECT_TRUE(Shows("Watch 1 Video ad to Unlock Weapon"));
  // The count of videos is shared between guns: the first was watched for gun 3, yet the second
  // unlocks gun 8, which is on show by then.
  Show(8);
  Press({"VideoUnlock"});
  EXPECT_EQ(Chosen(), "8 G36c");
  EXPECT_FALSE(GunSelection::IsOwned(3));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(shop.AdCount, 2);
}

TEST_F(GunShop, AVideoFromTheNoticePaysCoinsRatherThanAGun) {
  Show(3);
  // One video already counts towards the gun. The one started from the notice must not become the
  // second; it pays 400 coins instead.
  Press({"VideoUnlock", "Buy", "WATCH", "OK"});
  EXPECT_EQ(Coins(), 400);
  EXPECT_FALSE(GunSelection::IsOwned(3));
  EXPECT_TRUE(Offers("Buy"));
}

TEST_F(GunShop, UpgradesCostMoreFromStatToStatAndStopWhenFull) {
  const int base = shop.upgradePrices[1];
  // Both Damage upgrades cost base each, which leaves 2 * base - 1 coins. That is too little for
  // the upgrade tried after coming back, so the coins stay and no ReloadTime is stored.
  SetCoins(4 * base - 1);
  Press({"UPGRADE", "BuyUpgrade", "BuyUpgrade"});
  EXPECT_EQ(store::GetFloat("Gun 2Damage"), 1);
  EXPECT_FALSE(Offers("BuyUpgrade"));

  Press({"Back", "UPGRADE", "BuyUpgrade"});
  EXPECT_EQ(Coins(), 2 * base - 1);
  EXPECT_FALSE(store::Has("Gun 2ReloadTime"));

  SetCoins(6 * base);
  Press({"ZOOM", "BuyUpgrade"});
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(shop.zoom->FillAmount(), 0.75F);

  // Fills every stat of gun 2 directly, so nothing is left to offer when the screen opens again.
  for (const auto& stat : GunSelection::Stats) store::SetFloat(keys::GunStat(2, stat.keyWord), 1);
  Press({"Back", "MP5", "UPGRADE"});
  EXPECT_FALSE(Offers("BuyUpgrade"));
}

TEST_F(GunShop, ASkinIsBoughtFirstAndChosenWithAnotherTap) {
  SetCoins(shop.texturesPrices[3] - 1);
  Press({"UPGRADE", "Skin 4", "BuySkin"});
  EXPECT_FALSE(store::Has("Gun2Texture3"));
  SetCoins(shop.texturesPrices[3]);
  Press({"BuySkin"});
  EXPECT_EQ(Coins(), 0);
  // Buying alone does not put the skin on. Skin 4 has index 3, stored as selected only after the
  // next tap.
  EXPECT_EQ(store::GetInt("Gun2Texture Selected"), 0);
  Press({"Skin 4"});
  EXPECT_EQ(store::GetInt("Gun2Texture Selected"), 3);
  EXPECT_FALSE(Offers("BuySkin"));

  // Skins belong to one gun: the same skin must be bought again for the shotgun.
  Press({"Back", "Shotgun", "UPGRADE", "Skin 4"});
  EXPECT_TRUE(Offers("BuySkin"));
}

TEST_F(GunShop, ADragTurnsTheGunUntilAnotherIsShown) {
  const Object& model = *shop.gunsModelInSeq[1];
  input::Push(events::TouchDown{1, {500, 360}});
  for (int x = 500; x <= 700; x += 10) {
    game.Frames();
    input::Push(events::TouchMove{1, {x, 360}});
  }
  input::Push(events::TouchUp{1, {700, 360}});
  game.Wait(0.2);
  // Dragging 200 units to the right turns the model by about -90 degrees; showing another gun puts
  // the first one back to rest.
  EXPECT_NEAR(DeltaAngle(CameraRotate::RestingYaw, model.LocalEulerAngles().y), -90, 10);
  Show(1);
  EXPECT_NEAR(model.LocalEulerAngles().y, CameraRotate::RestingYaw, 0.01F);
}

}  // namespace
}  // namespace fern
