/*
 * Builds the menu's pop-up panels: settings, profile, coin offers, exit, notices and loading.
 * ScreenDialog makes those that are opened by name through UIManager::ShowAScreen and gives them a
 * cross back to the main screen. The rest are plain panels on the canvas, reached through the
 * references stored in menu.ui, menu.shop and menu.manager. AddMenuDialogs calls the builders one
 * after another, and that sequence is also the order of the panels on the canvas.
 */
#include "content/art/interface/Emblems.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/play/LevelDialogs.h"

namespace fern::content {
namespace {

using namespace ui;

// A screen of its own, whose cross leads back to the main one.
DialogParts ScreenDialog(const MenuRoot& menu, std::string_view name, std::string title,
                         float width) {
  const DialogParts dialog = Dialog(menu.canvas, name, std::move(title), width);
  // The same button serves as the cross and as the way out given to RegisterScreen, so both leave
  // the dialog alike.
  fern::Button& close =
      dialog.AddCloseButton().OnClick(menu.ui, &UIManager::ShowAScreen, screens::Main);
  RegisterScreen(menu, dialog.root, close.object);
  return dialog;
}

// The name is both the row's node name and the caption the player reads, so changing one changes
// the other.
fern::Slider& AddSetting(const DialogParts& dialog, std::string_view name, char32_t icon, float min,
                         float max) {
  Object& row = Well(dialog.body, name, Sized(576, 84));
  Icon(row, icon, At(Left, {20, 0}, {34, 34}), theme::Amber);
  Label(row, std::string(name), At(Left, {68, 0}, {170, 40}), ui::Heading.Size(25).Align(Left));
  return ui::Slider(row, "Slider", At(Right, {-16, 0}, {316, 64}), min, max);
}

void AddSettings(const MenuRoot& menu) {
  const DialogParts dialog = ScreenDialog(menu, screens::Settings, "SETTINGS", 640);
  menu.volume.Musicslider = AddSetting(dialog, "MUSIC", icons::Music, 0, 1);
  menu.volume.soundSlider = AddSetting(dialog, "SOUND", icons::Sound, 0, 1);
  // Starts at 0.2 and not at 0, so the slider cannot bring the sensitivity down to nothing.
  menu.volume.sensitivity = AddSetting(dialog, "SENSITIVITY", icons::Target, 0.2F, 2.5F);
  // Takes no arguments and works on the three sliders stored above, so it has to come after them.
  menu.volume.BindSliders();
  ui::Button(dialog.body, "DONE", Primary, Sized(300, 72))
      .OnClick(menu.ui, &UIManager::ShowAScreen, screens::Main);
  menu.manager.Settingpanel = dialog.root;
}

void AddAvatars(const MenuRoot& menu, const DialogParts& dialog) {
  constexpr int PerRow = 4;
  Object& well = Well(dialog.body, "Avatars", Sized(536, 260));
  for (int i = 0; i < art::AvatarCount; ++i) {
    // Columns are 128 apart around the middle: avatar 0 goes to (-192, 61) and avatar 5 to (-64,
    // -61). There are two rows, so a ninth avatar would land on top of the fifth.
    const Vec2 place{(i % PerRow - 1.5F) * 128, i < PerRow ? 61 : -61};
    Object& avatar = Node(well, fmt::format("Avatar {}", i + 1), At(Center, place, {112, 112}));
    // Lies under the picture, which is inset by 5, so it shows as a thin amber ring.
    Shape(avatar, "Selected", Stretch(), Sprite::Circle(), theme::Amber);
    Photo(avatar, "Picture", Stretch(5), art::Avatar(i));
    Clicking(menu, avatar.Add<fern::Button>())
        .OnClick(menu.profile, &UserInfoManager::ImageSelectBtnClicked, i);
    // Entry i belongs to avatar i, the same number the click passes on.
    menu.profile.avatarImages.emplace_back(avatar);
  }
}

void AddProfile(const MenuRoot& menu) {
  // The cross already leads to the main screen. Further down it is looked up by its node name,
  // "Close", and given a second handler, so that name must stay as it is.
  const DialogParts dialog = ScreenDialog(menu, screens::Profile, "PROFILE", 600);
  TextEntry& entry = Entry(dialog.body, "Name", Sized(536, 64), "Your name");
  entry.characterLimit = 24;
  AddAvatars(menu, dialog);
  // OkBtnClicked is attached ahead of the change of screen, so the name is dealt with first.
  ui::Button(dialog.body, "OK", Primary, Sized(300, 72))
      .OnClick(menu.profile, &UserInfoManager::OkBtnClicked)
      .OnClick(menu.ui, &UIManager::ShowAScreen, screens::Main);
  // The cross throws away what was typed.
  dialog.root->FindDescendant("Close")->Get<fern::Button>()->OnClick(
      menu.profile, &UserInfoManager::AsingUserName);
  menu.profile.userInfoPanel = dialog.root;
  menu.profile.nameField = entry;
  menu.profile.textFieldText = entry.label;
}

void AddCoinVideo(const MenuRoot& menu, const DialogParts& dialog, std::string text) {
  Object& heap = Node(dialog.body, "Heap", Sized(300, 124));
  Shape(heap, "Glow", Sized(170, 90), theme::Glow(70), {Vec3(theme::Amber), 0.3F});
  // x, y and size of each coin, from the back to the front. The big one comes last because it
  // overlaps its neighbours: it spans -58 to 58, and the next pair begins at 27 from the middle.
  for (const Vec3& coin : {Vec3(-112, -28, 48), Vec3(112, -28, 48), Vec3(-66, -14, 78),
                           Vec3(66, -14, 78), Vec3(0, 0, 116)}) {
    Coin(heap, At(Center, Vec2(coin), Vec2(coin.z)));
  }
  dialog.AddText(std::move(text));
  Clicking(menu, RewardButton(dialog.body, "WATCH", RewardAdType::FixedCoins, Sized(360, 76)))
      .OnClick(menu.ui, &UIManager::ShowRewardedVideo);
}

void AddCoinOffers(const MenuRoot& menu) {
  const DialogParts offer = ScreenDialog(menu, screens::CoinOffer, "FREE COINS", 540);
  AddCoinVideo(menu, offer,
               fmt::format("Watch a short video\nand get <b>{} coins</b>.", UIManager::VideoCoins));
  menu.ui.rewardCoinsPanel = offer.root;

  // Built without RegisterScreen, so it has no link back to the main screen and can come up over
  // the shop. The shop reaches it through NotEnoughCash.
  const DialogParts lacking = Dialog(menu.canvas, "NotEnoughCash", "NOT ENOUGH COINS", 600);
  Clicking(menu, lacking.AddCloseButton());
  AddCoinVideo(menu, lacking,
               fmt::format("Earn more by hunting,\nor watch a video for <b>{} coins</b>.",
                           UIManager::VideoCoins));
  menu.shop.NotEnoughCash = lacking.root;
}

void AddExit(const MenuRoot& menu) {
  const DialogParts dialog = ScreenDialog(menu, screens::Exit, "LEAVING?", 540);
  dialog.AddEmblem(icons::Power);
  dialog.AddText("Your progress is saved.", 1);
  Object& row = Row(dialog.body, "Buttons", Sized(476, 72));
  ui::Button(row, "QUIT", Danger, Sized(230, 72)).OnClick(menu.ui, &UIManager::exitGame);
  // Does the same as the dialog's cross. The two buttons take 460 of the row's 476, which leaves
  // 16 between them.
  ui::Button(row, "STAY", Primary, Sized(230, 72))
      .OnClick(menu.ui, &UIManager::ShowAScreen, screens::Main);
  menu.manager.ExitPanel = dialog.root;
}

void AddNotices(const MenuRoot& menu) {
  // Gives the notice's button its click and passes the root on, so that a notice can be built and
  // stored in one statement. It needs a notice with a close button.
  const auto clicking = [&](const Notice& notice) {
    Clicking(menu, *notice.close);
    return notice.root;
  };
  menu.ui.Thankyoupanel =
      clicking(AddNotice(menu.canvas, "ThankYouPanel", "THANK YOU", icons::Gift, theme::Green,
                         fmt::format("{} coins are yours.\nGood hunting!", UIManager::VideoCoins)));
  menu.ui.noInternetPanel = clicking(AddNoInternetNotice(menu.canvas));
  menu.ui.noAdAvailablePanel = clicking(AddNoAdNotice(menu.canvas));
  menu.manager.WarningText = Label(menu.canvas, "", At(Bottom, {0, 40}, {900, 48}),
                                   ui::Heading.Tint(theme::Red).Outlined());
  // The text component is switched off, not its object, so showing a warning means enabling the
  // component again.
  menu.manager.WarningText->SetEnabled(false);
}

void AddLoadingPanel(const MenuRoot& menu) {
  const LoadingScreen loading = AddLoading(menu.canvas, "A head shot pays twice as many coins.");
  Image& ring = Shape(loading.root, "Ring", At(Center, {0, 70}, {228, 228}), Sprite::Rim(5),
                      {Vec3(theme::Amber), 0.5F});
  ring.fill = Image::Fill::Radial;
  // The ring starts empty and is a second gauge beside the bar. The two loadingBar fields hold
  // different things: the manager has the bar, the UI has this ring.
  ring.SetFillAmount(0);
  menu.manager.LoadingPanel = loading.root;
  menu.manager.loadingBar = loading.bar;
  menu.ui.loadingBar = ring;
}

}  // namespace

void AddMenuDialogs(const MenuRoot& menu) {
  AddSettings(menu);
  AddProfile(menu);
  AddCoinOffers(menu);
  AddExit(menu);
  AddNotices(menu);
  // Comes last, so the loading panel lies over the dialogs and notices added before it.
  AddLoadingPanel(menu);
}

}  // namespace fern::content
