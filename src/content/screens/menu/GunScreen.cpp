/*
 * Builds the gun shop: a scrolling list on the left, captions around the model in the middle, and
 * ratings with the shop buttons on the right. StockShop first copies prices, ratings and
 * descriptions from the gun table into GunSelection, and the later steps hand it the widgets that
 * it works with. Guns are numbered from 1, but the ratings and the models are stored from 0. The
 * models have to exist before this screen, since the list watches each of them and the screen
 * toggles their parent.
 */
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "content/screens/play/LevelDialogs.h"
#include "content/tables/GunTable.h"
#include "game/menu/Decorations.h"

namespace fern::content {
namespace {

using namespace ui;

constexpr float ListWidth = 272;
// The middle of the gap between the list and the panel.
constexpr float StageX = -28;

void StockShop(GunSelection& shop) {
  for (const GunSelection::Offer& offer : GunSelection::Offers) {
    // Each offer pairs a gun's number with a pointer to the shop's member for its price, so a new
    // offer needs no change here.
    shop.*offer.price = GunStatsOf(offer.number).price;
  }
  for (int gun = 1; gun <= GunCount; ++gun) {
    const GunRatings rated = RatingsOf(gun);
    // The order has to match GunSelection::Ratings, and so must the captions in AddInfoView;
    // otherwise a figure lands under the wrong name.
    const int figures[] = {rated.damage, rated.fireRate, rated.accuracy,
                           rated.reload, rated.zoom,     rated.range};
    for (int i = 0; i < GunSelection::StatCount; ++i) {
      (shop.*GunSelection::Ratings[i].values)[gun - 1] = figures[i];
    }
    // Indexed by the gun's number itself, unlike the ratings above: gun 1 has its ratings in slot
    // 0 but its description in slot 1.
    shop.gunDescription[gun] = GunStatsOf(gun).description;
  }
}

void AddPriceTag(Object& button, int gun) {
  // The price, the coin and the padlock are all children of this shade, so one switch shows or
  // hides the whole tag.
  Object& lock =
      Shape(button, "Lock", Stretch(), Sprite::Rounded(theme::Radius), Rgb(0x040E0E, 0.16F)).object;
  Icon(lock, icons::Lock, At(TopRight, {-12, -10}, {20, 20}));
  Label(lock, std::to_string(GunStatsOf(gun).price), At(BottomRight, {-36, 5}, {60, 24}),
        Caption.Tint(theme::Amber).Align(Right));
  Coin(lock, At(BottomRight, {-11, 7}, {20, 20}));
  // The shop locks the guns that are for sale.
  lock.SetActive(false);
}

void AddGunButton(const MenuRoot& menu, Object& list, int gun) {
  const std::string_view name = GunByNumber(gun).displayName;
  // Rows are placed by hand from the top: gun 1 at -4, gun 3 two pitches further down.
  const Vec2 place{0, -GunSelection::ListPitch * (gun - 1) - 4};
  Object& button =
      Clicking(menu, Card(list, name, At(Top, place, {ListWidth - 24, 92}), Rgb(0x649692)))
          .OnClick(menu.shop, &GunSelection::GunSelect, gun)
          .object;
  button.Add<Mask>().SetEnabled(false);
  AddChosenTick(button);
  Photo(button, "Picture", At(Top, {0, -4}, {186, 62}), GunPicture(gun));
  Label(button, std::string(name), At(BottomLeft, {14, 5}, {146, 24}),
        ui::Heading.Size(20).Align(Left));
  AddPriceTag(button, gun);
  Object& onShow =
      Shape(button, "OnShow", Stretch(), Sprite::Rim(4, theme::Radius), theme::Amber).object;
  onShow.SetActive(false);
  // The frame follows the gun's model and not the click, so it marks the gun on show however that
  // gun was chosen.
  menu.shop.gunsModelInSeq[gun - 1]->Add<WhenShown>(Toggles(onShow));
  menu.shop.gunsSelBtns.emplace_back(button);
}

void AddGunList(const MenuRoot& menu, Object& parent) {
  Object& panel = Panel(parent, "Guns", InBody(Left, ListWidth));
  // The shop scrolls its gun to the view's pivot, which is one row down.
  const float height = BodyHeight - 20;
  // Moving the pivot alone would shift the view, so its position drops by the same row. With a
  // pitch of 100 and a height of 400 the pivot is 0.75 and the y is 100, and the top edge stays at
  // 200, half the height above the middle.
  const Vec2 pivot{0.5F, 1 - GunSelection::ListPitch / height};
  auto& view =
      Node(panel, "View",
           {Center, Center, pivot, {0, height / 2 - GunSelection::ListPitch}, {ListWidth, height}})
          .Add<ScrollView>();
  view.object.Add<Mask>();
  view.horizontal = false;
  Object& list =
      Node(view.object, "Content", At(Top, {}, {ListWidth, GunSelection::ListPitch * GunCount}));
  view.content = RectOf(list);
  for (int gun = 1; gun <= GunCount; ++gun) AddGunButton(menu, list, gun);
  // An extra entry after the last gun, at index GunCount. It has a "Selected" child like an entry
  // that can be marked, but nothing to see or click.
  Object& spare = Node(list, "Spare");
  Node(spare, "Selected");
  menu.shop.gunsSelBtns.emplace_back(spare);
  // The view and the shop share this one bar, so either of them can move the list through it.
  view.verticalScrollbar = menu.shop.WeaponScrol =
      ui::Scrollbar(panel, "Scrollbar", At(Right, {16, 0}, {12, height}), true);
  menu.shop.gunsScroll = panel;
}

void AddVideoUnlock(const MenuRoot& menu, Object& panel, const Placement& placement) {
  fern::Button& video = RewardButton(panel, "VideoUnlock", RewardAdType::GunUnlock, placement);
  Clicking(menu, video).OnClick(menu.ui, &UIManager::ShowRewardedVideo);
  // Relies on the caption being the button's first child. The text moves to 62 from the left
  // because the video icon takes the space from 20 to 54.
  Text& counter = *video.object.Child(0).Get<Text>();
  counter.size = 22;
  counter.wrap = true;
  RectOf(counter.object).SetPlacement(Stretch(62, 8, 10, 2));
  Icon(video.object, icons::Video, At(Left, {20, 3}, {34, 34}));
  menu.shop.VideoButton = video.object;
  menu.shop.AdCounter = counter;
}

// An owned gun shows the first of each pair, a gun for sale the second.
void AddShopButtons(const MenuRoot& menu, Object& panel) {
  GunSelection& shop = menu.shop;
  // Two buttons share this place and three share the lower one, so the shop has to keep all but
  // one of each set hidden. The lower row ends at 96 and the upper starts at 108.
  const Placement upper = At(Bottom, {0, 108}, {288, 72});
  shop.upgradeBtn = Clicking(menu, ui::Button(panel, "UPGRADE", Secondary, upper, icons::Upgrade))
                        .OnClick(shop, &GunSelection::ShowUpgradeScreen)
                        .object;
  AddVideoUnlock(menu, panel, upper);

  const Placement lower = At(Bottom, {0, 20}, {288, 76});
  // Makes two buttons that look the same but open the levels by different UIManager methods. The
  // shop gets both and can offer the one that fits the mode.
  const auto select = [&](void (UIManager::*open)()) -> Object& {
    return OpensLevels(menu, ui::Button(panel, "SELECT", Primary, lower, icons::Check), open)
        .object;
  };
  shop.SelectButtton = select(&UIManager::NextFromGunSelection);
  shop.gotoSurvivalButton = select(&UIManager::SurvivalBtnClicked);
  shop.BuyButton =
      AddPriceButton(panel, "Buy", "BUY", lower).OnClick(shop, &GunSelection::BuyButtonfn).object;
  // The first child of the price button is the text that shows the amount.
  shop.BuyButtonCash = shop.BuyButton->Child(0).Get<Text>();
}

void AddInfoView(const MenuRoot& menu, Object& parent) {
  Object& view = Node(parent, "Info");
  Object& panel = Panel(view, "Ratings", InBody(Right, 328));
  Object& rows = Column(panel, "Rows", Stretch(20, 200, 20, 20), 20);
  // In the order of GunSelection::Ratings, whose entries supply the bar for each row.
  constexpr std::string_view captions[] = {"DAMAGE", "FIRE RATE", "ACCURACY",
                                           "RELOAD", "ZOOM",      "RANGE"};
  for (int i = 0; i < GunSelection::StatCount; ++i) {
    menu.shop.*GunSelection::Ratings[i].bar = AddStatRow(rows, captions[i], Sized(284, 42));
  }
  AddShopButtons(menu, panel);

  // The slots are written by index, so AddGunScreen has to resize the list before it calls this.
  auto& backs = menu.ui.gunSelectionCrossBtns;
  backs[UIManager::NormalView] =
      AddBackButton(view).OnClick(menu.ui, &UIManager::ShowAScreen, screens::Creatures).object;
  backs[UIManager::SurvivalView] =
      OpensLevels(menu, AddBackButton(view), &UIManager::SurvivalBtnClicked).object;
  // Both back buttons belong to the same view, so only one may be active. The normal one is on at
  // first.
  backs[UIManager::SurvivalView]->SetActive(false);
  menu.shop.gunInfoMinScreen = view;
}

void AddCaptions(const MenuRoot& menu, Object& parent) {
  menu.shop.nameTxt =
      Label(parent, "", At(Center, {StageX, 214}, {460, 60}), Title.Size(52).Tint(theme::Amber));
  menu.shop.gunDesTxt = Label(parent, "", At(Center, {StageX, -262}, {470, 76}), Body.Size(25));
  Label(parent, "DRAG TO TURN", At(Center, {StageX, -196}, {300, 26}), Caption);
  Clicking(menu, IconButton(parent, "Zoom", icons::Zoom, At(Center, {StageX + 268, 214}, {60, 60}),
                            Glass))
      .OnClick(menu.ui, &UIManager::GunZoomedIn);
}

}  // namespace

void AddGunScreen(const MenuRoot& menu) {
  StockShop(menu.shop);
  // Makes room for a back button for each view before the views are built, as they assign to their
  // slots and do not append.
  menu.ui.gunSelectionCrossBtns.resize(4);
  Object& screen = NewScreen(menu, screens::Guns);
  // The pointer is not passed on; a drag makes each live CameraRotate handle it, so this screen
  // need not know which gun is on show.
  Node(screen, "Turntable").Add<PointerArea>().onDrag.Add([](const Pointer&) {
    ForEachLive<CameraRotate>([](CameraRotate& model) { model.OnMouseDrag(); });
  });
  AddScreenTitle(screen, "GUN SHOP");

  Object& normal = Node(screen, "Normal");
  AddCaptions(menu, normal);
  AddGunList(menu, normal);
  AddInfoView(menu, normal);
  AddUpgradeView(menu, normal);

  Object& zoomed = Node(screen, "Zoomed");
  // The normal view starts open and the zoomed one closed; UIManager gets both below, so that it
  // can swap them.
  zoomed.SetActive(false);
  menu.ui.gunSelectionCrossBtns[UIManager::ZoomedView] =
      Clicking(menu, AddBackButton(zoomed)).OnClick(menu.ui, &UIManager::GunZoomedOut).object;

  // Not every way out of the shop puts the guns away.
  screen.Add<WhenShown>(Toggles(menu.ui.gunModelsParent));
  menu.ui.GunNormalScreen = normal;
  menu.ui.GunZoomedScreen = zoomed;
  menu.manager.GunSlectionPanel = screen;
  // Reads the slot that AddInfoView filled, so it has to come after that call.
  RegisterScreen(menu, screen, menu.ui.gunSelectionCrossBtns[UIManager::NormalView]);
}

}  // namespace fern::content
