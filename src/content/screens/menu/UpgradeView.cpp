// The gun screen's view of an owned gun's skins and upgrades.
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "engine/store/Store.h"
#include "game/menu/Decorations.h"
#include "game/shared/Keys.h"

namespace fern::content {
namespace {

using namespace ui;

// Indexed by skin. The first costs nothing.
constexpr std::array SkinPrices{0, 150, 250, 400, 600};

// Fills the shop's price and preview lists. The previews of all guns go into one flat list, gun
// after gun, so a skin is found at (gun - 1) * texturesAmount + skin. Guns count from 1 and skins
// from 0. Calling this twice would append every preview again.
void StockUpgrades(GunSelection& shop) {
  shop.texturesPrices = SkinPrices;
  for (int gun = 1; gun <= GunCount; ++gun) {
    shop.upgradePrices[gun - 1] = 20 + 10 * gun;
    for (int skin = 0; skin < GunSelection::texturesAmount; ++skin) {
      Sprite preview = GunPicture(gun, skin);
      shop.allGunsTextures.push_back(preview);
      // The plain preview is already stored, so the grey tint reaches only the locked twin, which
      // has the same index in its own list.
      preview.top = preview.bottom = {0.7F, 0.7F, 0.7F, 0.8F};
      shop.allGunsTexturesLocked.push_back(preview);
    }
  }
}

// What is in a panel under its heading.
Object& AddSection(Object& panel, std::string heading, float spacing) {
  Label(panel, std::move(heading), At(Top, {0, -14}, {220, 36}), ui::Heading.Size(26));
  return Column(panel, "Rows", Stretch(12, 104, 12, 56), spacing, Top);
}

// A padlock and the price, until the gun on show has the skin.
void AddSkinLock(Object& button, int skin) {
  Object& lock = Node(button, "Lock");
  Icon(lock, icons::Lock, At(TopRight, {-10, -8}, {18, 18}));
  Label(lock, std::to_string(SkinPrices[skin]), At(BottomRight, {-10, 4}, {60, 22}),
        Caption.Tint(theme::Amber).Align(Right).Outlined());
  // The watcher sits on the button, because the lock it switches off could not wake itself again.
  // It reads the current gun afresh each time, so changing guns updates the lock as well as buying
  // does. A stored 0 shows the lock, and anything else hides it.
  button.Add<Watcher>(
      [skin] { return store::GetInt(keys::GunTexture(store::GetInt(keys::G), skin)); },
      Toggles(lock, false));
}

void AddSkinButton(const MenuRoot& menu, Object& rows, int skin) {
  Object& plate = Shape(rows, "Plate", Sized(248, 78), theme::Plate(), Rgb(0x5C8886)).object;
  Object& button = Photo(plate, fmt::format("Skin {}", skin + 1), Stretch(), {}).object;
  Clicking(menu, button.Add<fern::Button>())
      .OnClick(menu.shop, &GunSelection::OnTextureSlectionClicked, skin);
  button.Add<Mask>().SetEnabled(false);
  AddChosenTick(button);
  // At 160 high the shine overhangs the 78 high button, and the mask that could cut it off starts
  // disabled, as the shine itself starts hidden.
  Object& shine =
      Shape(button, "Shine", Around(Left, {-50, 0}, {36, 160}), theme::Glow(24), {1, 1, 1, 0.6F})
          .object;
  shine.SetLocalRotation(Euler(0, 0, -20));
  shine.SetActive(false);
  shine.Add<UnlockSplash>();
  AddSkinLock(button, skin);
  // The comparison reaches Toggles as 1 or 0, so exactly the plate whose skin the shop offers
  // carries the mark.
  plate.Add<Watcher>([shop = Ref(menu.shop), skin] { return shop->OfferedTexture() == skin; },
                     Toggles(SelectionMark(plate)));
  menu.shop.TextureSelBtns[skin] = button;
}

void AddSkins(const MenuRoot& menu, Object& parent) {
  // Hangs on the gun screen itself and not on the upgrade view, so the shop can show the skins and
  // the stats independently of each other.
  Object& panel = Panel(parent, "Skins", InBody(Left, 272));
  panel.SetActive(false);
  Object& rows = AddSection(panel, "SKINS", 9);
  for (int skin = 0; skin < GunSelection::texturesAmount; ++skin) AddSkinButton(menu, rows, skin);
  menu.shop.buyTextureBtn =
      Clicking(menu, AddPriceButton(panel, "BuySkin", "BUY", At(Bottom, {0, 20}, {244, 76})))
          .OnClick(menu.shop, &GunSelection::BuyTextureBtnClicked)
          .object;
  menu.shop.upgradeScroll = panel;
  menu.shop.buyTextureBtn->SetActive(false);
}

void AddStatButton(const MenuRoot& menu, Object& rows, int upgrade) {
  // In the order of GunSelection::Stats, because the same index picks the caption, the bar, the
  // price button's target and the click's argument.
  constexpr std::string_view captions[] = {"DAMAGE",    "RELOAD",   "RANGE",
                                           "FIRE RATE", "ACCURACY", "ZOOM"};
  Object& card = Clicking(menu, Card(rows, captions[upgrade], Sized(292, 64)))
                     .OnClick(menu.shop, &GunSelection::UpgradeSelectionBtnClicked, upgrade)
                     .object;
  SelectionMark(card);
  // Stats holds pointers to members, so this writes the bar's fill into whichever of the shop's
  // fields belongs to this stat.
  menu.shop.*GunSelection::Stats[upgrade].bar =
      AddStatRow(card, captions[upgrade], Sized(260, 42), theme::Green);
  menu.shop.upgradeBtns[upgrade] = card;
}

}  // namespace

void AddUpgradeView(const MenuRoot& menu, Object& parent) {
  // The prices and previews come first, so that the shop's lists are filled before any watcher
  // below asks the shop for its state.
  StockUpgrades(menu.shop);
  AddSkins(menu, parent);
  Object& view = Node(parent, "Upgrades");
  view.SetActive(false);
  Object& panel = Panel(view, "Stats", InBody(Right, 328));
  Object& rows = AddSection(panel, "UPGRADES", 8);
  for (int upgrade = 0; upgrade < GunSelection::StatCount; ++upgrade)
    AddStatButton(menu, rows, upgrade);
  // Under the button, which hides once the stat is full.
  Label(panel, "FULLY UPGRADED", At(Bottom, {0, 42}, {260, 36}),
        ui::Heading.Size(24).Tint(theme::Green));
  menu.shop.upgradeBtnUpgradeScreen =
      Clicking(menu, AddPriceButton(panel, "BuyUpgrade", "BUY", At(Bottom, {0, 20}, {288, 76})))
          .OnClick(menu.shop, &GunSelection::Upgrade)
          .object;
  // Going back is handled by the shop, which has to swap its own views, although the button is
  // filed with UIManager like other close buttons.
  menu.ui.gunSelectionCrossBtns[UIManager::UpgradeView] =
      Clicking(menu, AddBackButton(view))
          .OnClick(menu.shop, &GunSelection::ShowGunInfoMinScreen)
          .object;
  menu.shop.upgradeScreen = view;
}

}  // namespace fern::content
