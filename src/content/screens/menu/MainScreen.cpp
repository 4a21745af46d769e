/*
 * Builds the main screen: logo and PLAY button, profile card, a row of tools, and a column with a
 * promotion and links. The functions hand the texts, pictures and gauges they make to menu.ui,
 * menu.profile, menu.shop and menu.manager, which can then fill them in. Buttons mostly lead on
 * through UIManager::ShowAScreen. AddTools returns the exit button, which AddMainScreen registers
 * as the screen's way out. The wallet hangs on the canvas instead, so hiding the main screen does
 * not hide it.
 */
#include "content/art/interface/Emblems.h"
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "engine/os/Os.h"
#include "game/menu/Share.h"
#include "game/services/online/FirebaseManager.h"
#include "game/services/online/GetImageFromURL.h"
#include "game/shared/Settings.h"

namespace fern::content {
namespace {

using namespace ui;

// The middle of the logo and the buttons, from the middle of the screen.
constexpr float ColumnX = -310;

void AddProfileCard(const MenuRoot& menu, Object& screen) {
  Object& card = Card(screen, "Profile", At(TopLeft, {theme::Margin, -20}, {380, 84}), theme::Panel)
                     .OnClick(menu.ui, &UIManager::Show_UserInfoScreen)
                     .object;
  menu.profile.menuAvatar =
      Photo(card, "Avatar", At(Left, {8, 0}, {70, 70}), art::Avatar(0)).object;
  Text& name = Label(card, "", At(TopLeft, {90, -10}, {190, 34}), ui::Heading.Size(27).Align(Left));
  // The player types this name, so it is marked literal, unlike the menu texts that carry tags
  // such as <b>. A name too wide for the 190 ends in an ellipsis.
  name.literal = true;
  name.overflow = Text::Overflow::Ellipsis;
  menu.profile.nameTxt = name;
  menu.ui.currentLevelText = Label(card, "", At(TopRight, {-16, -10}, {80, 34}),
                                   ui::Heading.Size(24).Tint(theme::Amber).Align(Right));
  menu.ui.xpBar = Gauge(card, "Experience", At(BottomLeft, {88, 12}, {278, 24}), 1, theme::Blue);
  menu.ui.xpCountText =
      Label(menu.ui.xpBar->object, "", Stretch(), Caption.Size(16).Tint(theme::Cream).Outlined());
}

// Wraps the button in a cell with its caption below. Four cells of 104 with gaps of 12 take 452 of
// the row's 480. The caption is 116 wide, so it reaches 6 past the cell on both sides, within the
// gap.
fern::Button& AddTool(Object& row, std::string_view name, std::string caption, char32_t icon,
                      ButtonKind kind = Secondary) {
  Object& cell = Node(row, "Tool", Sized(104, 112));
  Label(cell, std::move(caption), At(Bottom, {}, {116, 26}), Caption.Tint(theme::Cream).Outlined());
  return IconButton(cell, name, icon, At(Top, {}, {84, 80}), kind);
}

// Returns the tag so that a caller can show and hide it later, as AddShare does.
Object& AddRewardTag(fern::Button& button, int coins) {
  Object& tag = Shape(button.object, "Tag", Around(TopRight, {-10, 0}, {62, 28}),
                      theme::Plate(Sprite::Round, 4), theme::Red)
                    .object;
  Label(tag, fmt::format("+{}", coins), Stretch(), Caption.Tint(theme::Cream));
  return tag;
}

void AddShare(const MenuRoot& menu, Object& row) {
  fern::Button& button = Clicking(menu, AddTool(row, "Share", "SHARE", icons::Share));
  auto& share = button.object.Add<Share>();
  share.subject = "Fernfall";
  share.body = "I am hunting dinosaurs in Fernfall. Come and join me!";
  // The store page is added to the message when one is set. Without it the text ends after the
  // invitation.
  if (!settings.addresses.storePage.empty()) share.body += " " + settings.addresses.storePage;
  button.OnClick(share, &Share::shareText).OnClick(menu.shop, &GunSelection::AsignCoinsFromUI);
  // The tag follows Share::IsRewarded from here on, so no click handler has to hide it.
  button.object.Add<Watcher>(Share::IsRewarded,
                             Toggles(AddRewardTag(button, Share::Reward), false));
}

// Gives the way out of the game.
Object& AddTools(const MenuRoot& menu, Object& screen) {
  Object& row = Row(screen, "Tools", At(Center, {ColumnX, -246}, {480, 112}), 12);
  // Captures by reference, which is fine because it is used up before AddTools returns. What it
  // attaches to the button is the screen's name.
  const auto opens = [&](fern::Button& button, std::string_view target) -> fern::Button& {
    return button.OnClick(menu.ui, &UIManager::ShowAScreen, target);
  };
  opens(AddTool(row, "Settings", "SETTINGS", icons::Settings), screens::Settings);
  AddRewardTag(
      opens(AddTool(row, "FreeCoins", "FREE COINS", icons::Gift, Reward), screens::CoinOffer),
      UIManager::VideoCoins);
  AddShare(menu, row);
  return opens(AddTool(row, "Exit", "EXIT", icons::Power), screens::Exit).OnEscape().object;
}

void AddLinks(const MenuRoot& menu, Object& column) {
  const Addresses& pages = settings.addresses;
  // The click handlers outlive this call, so they hold Refs to the components instead of the local
  // names.
  const Ref manager(menu.manager);
  const Ref screens(menu.ui);
  // Checks the connection itself, so opening the page does not rest on CheckInternet, which runs
  // as a handler of its own.
  const auto promote = [screens] {
    if (os::IsReachable()) screens->OpenURL(settings.addresses.crossGamePage);
  };
  // The tuples refer to the address strings in settings without copying them. The address decides
  // whether the button exists, while the function beside it does the opening.
  const std::tuple<std::string_view, const std::string&, std::function<void()>> links[] = {
      {"RATE US", pages.storePage, Bind(manager, &MenuManager::rateus)},
      {"MORE GAMES", pages.developerPage, Bind(manager, &MenuManager::MoreGames)},
      {"OUR NEW GAME", pages.crossGamePage, promote},
      {"VORSK", pages.vorskPage, Bind(screens, &UIManager::rateVorsk)},
      {"PELLWICK", pages.pellwickPage, Bind(screens, &UIManager::ratepellwick)},
      {"TAMBLOR", pages.tamblorPage, Bind(screens, &UIManager::rateTamblor)}};
  for (const auto& [label, address, open] : links) {
    // A link that cannot be opened gets no button, so the column closes up without a gap.
    if (!os::CanOpenLink(address)) continue;
    ui::Button(column, label, Glass, Sized(220, 52))
        .OnClick(menu.ui, &UIManager::CheckInternet)
        .OnClick(open);
  }
}

// Out of sight until its picture has arrived, and while it would lead nowhere.
void AddCrossPromotion(const MenuRoot& menu, Object& column) {
  // The loader sits on the canvas and not on the card, because the card starts inactive and is
  // woken by the loader's own onPicture.
  auto& banner = menu.canvas.Add<GetImageFromURL>();
  Object& card = Clicking(menu, Card(column, "CrossPromotion", Sized(220, 160)))
                     .OnClick(banner, &GetImageFromURL::OpenURL)
                     .object;
  card.SetActive(false);
  banner.img1 = Photo(card, "Picture", Stretch(8), {});
  Label(card, "AD", At(TopLeft, {10, -8}, {32, 22}), Caption.Tint(theme::Cream).Outlined());
  banner.onPicture.Add([card = Ref(card)] {
    // Runs when the picture arrives and reads ClickURL at that moment. FirebaseManager::Instance
    // must exist by then.
    card->SetActive(os::CanOpenLink(FirebaseManager::Instance->ClickURL));
  });
}

}  // namespace

void AddMainScreen(const MenuRoot& menu) {
  Object& screen = NewScreen(menu, screens::Main);
  screen.SetActive(true);
  // Added first so that it lies behind the logo and the buttons and darkens the backdrop for them.
  Shape(screen, "Shade", At(Center, {ColumnX, -50}, {520, 560}), theme::Glow(260),
        Rgb(0x04100E, 0.55F));
  AddLogo(screen, Center, {ColumnX, 66});
  ui::Button(screen, "PLAY", Primary, At(Center, {ColumnX, -116}, {432, 96}), icons::Play)
      .OnClick(menu.ui, &UIManager::ShowAScreen, screens::Modes)
      .object.Add<Pulse>(0.015F);
  AddProfileCard(menu, screen);
  Object& links = Column(screen, "Links", InBody(Right, 220), 12, BottomRight);
  // The promotion goes in before the links and so stands ahead of them in the column.
  AddCrossPromotion(menu, links);
  AddLinks(menu, links);
  RegisterScreen(menu, screen, AddTools(menu, screen));
  menu.manager.Menupanel = screen;
}

void AddWallet(const MenuRoot& menu) {
  Object& row =
      Row(menu.canvas, "Wallet", At(TopRight, {-theme::Margin, -28}, {400, 56}), 12, Right);
  menu.ui.SilverText = CoinChip(row, "Silver", "", Sized(170, 52), theme::Silver);
  Text& coins = CoinChip(row, "Coins", "", Sized(180, 52));
  // Three owners share this one text, so a new amount written through one of them shows for the
  // others too. Silver has a chip of its own.
  menu.ui.GoldCoins = menu.shop.GUIText = menu.manager.CashText = coins;
}

}  // namespace fern::content
