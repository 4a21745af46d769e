/*
 * Walks through the main menu as a player would and checks screens, notices, payments, links and
 * what is saved. MenuVisit presses buttons by their label, and ui::VisibleTexts or Shows tells
 * what is on screen afterwards. Values that the menu takes up while it loads, such as settings,
 * stored numbers and save folders, are put in place before the visit begins or before the Menu
 * scene is loaded again. Os::Get() stands in for the system: tests switch its network off, catch
 * opened links and read its quit request there.
 */
#include <climits>

#include "clients/online/Analytics.h"
#include "engine/os/Os.h"
#include "engine/os/TempFolder.h"
#include "engine/render/Pictures.h"
#include "game/menu/MenuManager.h"
#include "game/menu/UserInfoManager.h"
#include "game/menu/VolumeControl.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/xpmanager.h"
#include "game/shared/Settings.h"
#include "support/LoopbackServer.h"
#include "support/MenuVisit.h"

namespace fern {
namespace {

TEST(StartUp, WaitsForThePlayerWithTheMenuLoaded) {
  playtest::Session game;
  game.Wait(1);
  EXPECT_FALSE(MenuVisit::Offers("CONTINUE"));
  // However long the player waits, the game stays in StartUp: only the tap on CONTINUE may lead on
  // to the menu.
  game.Wait(30);
  EXPECT_EQ(scene::ActiveName(), scenes::StartUp);
  EXPECT_TRUE(game.Tap("CONTINUE"));
  playtest::CloseAds(game);
  game.Frames(2);
  EXPECT_EQ(scene::ActiveName(), scenes::Menu);
}

TEST(Menu, EscapeLeadsBackFromEveryScreen) {
  MenuVisit menu;
  const std::initializer_list<std::string_view> roads[] = {
      {"Settings"},
      {"Profile"},
      {"FreeCoins"},
      {"Exit"},
      {"PLAY", "Archery"},
      {"PLAY", "Survival", "GUNS", "UPGRADE", "Zoom"},
      {"PLAY", "Hunting", "FieldGuide"},
      {"PLAY", "Hunting", "NEXT", "UPGRADE"},
      {"PLAY", "Hunting", "NEXT", "SELECT"},
  };
  // Records the visible texts before each press, then goes back with Escape and compares in
  // reverse order. For a road of three buttons, three Escapes must show the third, second and
  // first recorded screens again.
  for (const auto& road : roads) {
    std::vector<std::vector<std::string>> seen;
    for (std::string_view button : road) {
      seen.push_back(ui::VisibleTexts());
      menu.Press({button});
    }
    for (; !seen.empty(); seen.pop_back()) {
      menu.Type(Key::Escape);
      ASSERT_EQ(ui::VisibleTexts(), seen.back()) << *(road.end() - 1);
    }
  }
  // On the main screen Escape only brings up the question; the request to quit must wait for QUIT.
  menu.Type(Key::Escape);
  EXPECT_FALSE(Os::Get().quitRequested);
  menu.Press({"QUIT"});
  EXPECT_TRUE(Os::Get().quitRequested);
}

TEST(Menu, EscapeClosesOnlyTheNoticeInFront) {
  MenuVisit menu;
  // Buy without enough coins raises one notice, and the finished video raises its thanks in front
  // of it.
  menu.Press({"PLAY", "Hunting", "NEXT", "M4", "Buy", "WATCH"});
  Os::Get().online = false;
  const auto escapesFrom = [&](std::string_view notice) {
    EXPECT_TRUE(menu.Shows(notice)) << notice;
    menu.Type(Key::Escape);
    EXPECT_FALSE(menu.Shows(notice)) << notice;
  };
  escapesFrom("THANK YOU");
  menu.Press({"Buy", "WATCH"});
  // Two notices now lie on each other. Each Escape must take away the front one only, and neither
  // may leave the gun screen behind them.
  escapesFrom("NO CONNECTION");
  escapesFrom("NOT ENOUGH COINS");
  EXPECT_EQ(menu.Screen(), screens::Guns);
}

TEST(Menu, ShowsTheExperienceLevel) {
  MenuVisit menu;
  xpmanager::instance->xpLevels = {100, 300, 600};
  const struct {
    int total;
    std::string level, count;
    float bar;
    int badge;
  } cases[] = {{-5, "Lvl 1", "0/100", 0, 0},      {99, "Lvl 1", "99/100", 99, 0},
               {100, "Lvl 2", "0/300", 0, 1},     {450, "Lvl 3", "150/600", 150, 2},
               {600, "Lvl 4", "600/600", 600, 3}, {INT_MAX, "Lvl 4", "600/600", 600, 3}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.total);
    store::SetInt(keys::TotalXP, each.total);
    // The total was written straight to the store, so the scene is loaded again to show it.
    menu.game.Load(scenes::Menu);
    EXPECT_TRUE(menu.Shows(each.level));
    EXPECT_TRUE(menu.Shows(each.count));
    EXPECT_EQ(UIManager::instace->xpBar->Value(), each.bar);
    EXPECT_EQ(store::GetInt(keys::XpCurrent), each.badge);
  }
}

TEST(Menu, PaysForTheFirstShareAndForEveryVideo) {
  MenuVisit menu;
  // The second share pays nothing: 400 coins after two presses. The video then adds another 400.
  menu.Press({"Share", "Share"});
  EXPECT_EQ(menu.Coins(), 400);
  EXPECT_TRUE(menu.Shows("400"));

  menu.Press({"FreeCoins", "WATCH", "OK"});
  EXPECT_TRUE(menu.Shows("800"));
  EXPECT_EQ(menu.Screen(), screens::Main);

  Os::Get().online = false;
  menu.Press({"FreeCoins", "WATCH"});
  EXPECT_TRUE(menu.Shows("NO CONNECTION"));
  EXPECT_EQ(menu.Coins(), 800);
}

TEST(Menu, OffersOnlyTheLinksThatHaveAnAddress) {
  settings.addresses.developerPage = "https://example.org/games";
  MenuVisit menu;
  std::vector<std::string> opened;
  Os::Get().openLink = [&](const std::string& url) { opened.push_back(url); };
  EXPECT_FALSE(menu.Offers("RATE US"));
  EXPECT_FALSE(menu.Offers("CrossPromotion"));
  menu.Press({"MORE GAMES"});
  // The link is pressed a second time without a network. The list must still hold one entry, from
  // the first press.
  Os::Get().online = false;
  menu.Press({"MORE GAMES"});
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/games"));
}

TEST(Menu, SettingsAndProfileSurviveARestart) {
  const TempFolder folder;
  const std::string name = "<b>Åsa</b> 恐竜";
  {
    // The inner block ends the first visit before the second one opens the same folder, so the
    // second can know only what was saved.
    MenuVisit menu({}, {.saveFolder = folder.path});
    EXPECT_TRUE(menu.Shows("Hunter"));
    menu.Press({"Settings"});
    const Ref<VolumeControl> volume = FindFirst<VolumeControl>();
    // A tap on the middle of the slider sets the sound to one half, the 0.5 expected after the
    // restart; the music is set to 0.25 directly.
    menu.game.TapAt(ui::Flipped(ui::RectOf(volume->soundSlider->object).ScreenArea().Center()));
    volume->Musicslider->SetValue(0.25F);
    menu.Press({"DONE", "Profile", "Avatar 3"});
    menu.game.TapAt(*ui::TapPoint(*FindFirst<UserInfoManager>()->nameField));
    input::Push(events::Text{name});
    menu.game.Frames();
    menu.Press({"OK"});
    // As the play scenes do; quitting must not take it for the setting.
    volume->BtnSource->volume = 1;
  }
  MenuVisit menu({}, {.saveFolder = folder.path});
  EXPECT_TRUE(menu.Shows(name));
  // The label counts from one and the store from zero, so Avatar 3 is kept as 2.
  EXPECT_EQ(store::GetInt(keys::ImageNo), 2);
  EXPECT_NEAR(FindFirst<VolumeControl>()->BtnSource->volume, 0.5F, 0.01F);
  EXPECT_EQ(FindFirst<VolumeControl>()->Source->volume, 0.25F);

  menu.Press({"Profile"});
  // Confirming an empty field must leave the old name in place.
  FindFirst<UserInfoManager>()->nameField->SetValue("");
  menu.Press({"OK"});
  EXPECT_TRUE(menu.Shows(name));
}

TEST(Menu, AnAbsurdSaveStillLeadsToALevel) {
  // Each value is out of range, unknown or far too long. The menu must still reach a playable
  // level, falling back to Zebra for the creature and MP5 for the gun.
  MenuVisit menu({{"G", 99},
                  {"PlayCount", 1},
                  {"TotalCash", -500},
                  {"Animal", "Dodo"},
                  {"DinoFiresttime", 1},
                  {"DinoIndex", 50},
                  {"ImageNo", -3},
                  {"Gun2Texture Selected", 77},
                  {"PlayerName", std::string(5000, 'W')}});
  menu.Press({"PLAY", "Hunting", "FieldGuide", "Back", "NEXT", "SELECT", "START"});
  EXPECT_TRUE(menu.game.WaitUntil(scenes::InHunting));
  menu.game.Wait(1);
  EXPECT_EQ(store::GetString(keys::Animal), "Zebra");
  EXPECT_EQ(store::GetString(keys::GUN), "MP5");
}

TEST(MenuManager, SwitchesPanelsAndWarnsOfAForbiddenGun) {
  MenuVisit menu({{"SurvivalUnlock", 9}});
  MenuManager& manager = *MenuManager::instance;
  manager.PanelSelect("ModeSelection");
  // A panel name that nobody knows leaves the current panel open.
  manager.PanelSelect("Nonsense");
  EXPECT_EQ(menu.Screen(), screens::Modes);
  EXPECT_EQ(store::GetInt(keys::ModeSelectionFirst), 1);
  store::AddInt(keys::SurvivalUnlock, 5);
  manager.PanelSelect("ModeSelection");
  EXPECT_EQ(store::GetInt(keys::ModeSelectionFirst), 2);

  // Forbidden is static and outlives this menu, so it has to be false again before the test ends.
  // While it is set, Permission warns for about two seconds and stays on the same screen.
  MenuManager::Forbidden = true;
  manager.Permission();
  EXPECT_TRUE(menu.Shows("YOU CAN'T HUNT Zebra BY MP5"));
  menu.game.Wait(2.1);
  EXPECT_FALSE(manager.WarningText->Enabled());
  EXPECT_EQ(menu.Screen(), screens::Modes);
  MenuManager::Forbidden = false;
  manager.Permission();
  EXPECT_EQ(menu.Screen(), screens::Levels);
  EXPECT_TRUE(manager.CashText->object.ActiveSelf());
}

TEST(Menu, WithEveryAddressSetEachLinkAndTheCrossPromotionOpenTheirOwn) {
  const TempFolder folder;
  pictures::SavePng({4, 4, std::vector<glm::u8vec4>(16)}, folder.path / "ad.png");
  // Serves the picture from the test's own folder, so the promotion loads through a real request
  // without leaving the machine. The server must be started before the visit, because its address
  // goes into the remote settings.
  LoopbackServer server;
  server.set_mount_point("/", folder.path);
  settings.remote = {{"ADUrl", server.Start() + "/ad.png"}, {"ClickURL", "market://banner"}};
  settings.addresses = {.storePage = "market://own",
                        .developerPage = "market://all",
                        .crossGamePage = "market://new",
                        .vorskPage = "market://v",
                        .pellwickPage = "market://p",
                        .tamblorPage = "market://t"};
  MenuVisit menu;
  std::string opened;
  Os::Get().openLink = [&](const std::string& url) { opened += url.substr(9) + " "; };
  menu.Press(
      {"CrossPromotion", "RATE US", "MORE GAMES", "OUR NEW GAME", "VORSK", "PELLWICK", "TAMBLOR"});
  EXPECT_EQ(opened, "banner own all new v p t ");
  EXPECT_THAT(FindFirst<Analytics>()->Events(),
              testing::ElementsAre("Cross_Promotion_Clicked", "User_Clicked_Custom_AD"));

  // The picture's address is still set; a missing click address alone must keep the promotion
  // away.
  FirebaseManager::Instance->ClickURL = "";
  menu.game.Load(scenes::Menu);
  menu.game.Wait(0.5);
  EXPECT_FALSE(menu.Offers("CrossPromotion"));
}

}  // namespace
}  // namespace fern
