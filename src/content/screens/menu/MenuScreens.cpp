/*
 * Builds the pieces that the menu's screens share: a hidden screen object, its title and back
 * button, stat rows, price buttons, ticks and click sounds. A screen is made hidden with
 * NewScreen, filled by its own builder and then handed to RegisterScreen, which files it and its
 * close button under the same index in UIManager's two lists. The screen's name ties these steps
 * together, so it has to be one of those in the order table.
 */
#include "content/screens/menu/MenuScreens.h"

#include "content/screens/menu/Presenters.h"

namespace fern::content {

using namespace ui;

void RegisterScreen(const MenuRoot& menu, Ref<Object> screen, Ref<Object> close) {
  // The rules know some of the screens by their place.
  constexpr std::array order{screens::Main,     screens::Creatures, screens::Guns,
                             screens::Levels,   screens::Profile,   screens::CoinOffer,
                             screens::Settings, screens::Modes,     screens::Exit};
  static_assert(order[UIManager::CreaturesPlace] == screens::Creatures &&
                order[UIManager::GunsPlace] == screens::Guns &&
                order[UIManager::CoinOfferPlace] == screens::CoinOffer &&
                order[UIManager::ModesPlace] == screens::Modes);
  // A name that is not in the table gives place 9, one past the end, and at() below then throws
  // instead of filing the screen wrongly.
  const auto place = static_cast<size_t>(std::ranges::find(order, screen->name) - order.begin());
  // Every registration resizes to the same length, so screens that are already filed stay, and the
  // order of registration does not matter.
  menu.ui.AllScreens.resize(order.size());
  menu.ui.crossBtns.resize(order.size());
  menu.ui.AllScreens.at(place) = screen;
  menu.ui.crossBtns.at(place) = close;
}

Object& NewScreen(const MenuRoot& menu, std::string_view name, Color veil) {
  Object& screen = veil.a > 0 ? Scrim(menu.canvas, name, veil) : Node(menu.canvas, name);
  screen.SetActive(false);
  return screen;
}

void AddScreenTitle(Object& screen, std::string title) {
  Label(screen, std::move(title), At(TopLeft, {112, -20}, {356, 68}),
        Title.Size(40).Align(Left).Outlined());
}

fern::Button& AddBackButton(Ref<Object> parent) {
  return IconButton(parent, "Back", icons::Back, At(TopLeft, {theme::Margin, -20}, {72, 72}))
      .OnEscape();
}

Placement InBody(Vec2 side, float width) {
  // The side's x of 0, 0.5 or 1 gives +Margin, 0 or -Margin, which is inwards from either edge.
  // Vertically the middle drops by half the difference between the top bar and the lower margin.
  const Vec2 position{(1 - 2 * side.x) * theme::Margin, (theme::Margin - TopBarHeight) / 2};
  return At(side, position, {width, BodyHeight});
}

Image& AddStatRow(Ref<Object> parent, std::string_view caption, const Placement& placement,
                  Color color) {
  Object& row = Node(parent, caption, placement);
  const float width = RectOf(row).Size().x;
  Label(row, std::string(caption), At(TopLeft, {2, 0}, {width, 22}), Caption.Align(Left));
  return Bar(row, "Bar", At(Bottom, {}, {width, 18}), color);
}

fern::Button& AddPriceButton(Ref<Object> parent, std::string_view name, std::string verb,
                             const Placement& placement) {
  fern::Button& button = ui::Button(parent, name, Primary, placement);
  // Child 0 is the label that ui::Button made. Adding the coin and the verb after it keeps it
  // first, where the price is looked up.
  Object& price = button.object.Child(0);
  RectOf(price).SetPlacement(At(Right, {-14, 3}, {78, 40}));
  price.Add<PriceTint>();
  Coin(button.object, At(Right, {-96, 3}, {34, 34}), Rgb(0xFFE27A));
  Label(button.object, std::move(verb), Stretch(20, 6, 138, 0),
        ui::Heading.Tint(theme::Ink).Align(Left));
  return button;
}

void AddChosenTick(Object& card) {
  Object& tick =
      Shape(card, "Selected", At(TopLeft, {8, -8}, {26, 26}), Sprite::Circle(), theme::Green)
          .object;
  Icon(tick, icons::Check, Stretch(6), colors::White);
  tick.SetActive(false);
}

fern::Button& Clicking(const MenuRoot& menu, fern::Button& button) {
  return button.OnClick(menu.volume, &VolumeControl::ButtonPressSound);
}

fern::Button& OpensLevels(const MenuRoot& menu, fern::Button& button, void (UIManager::*open)()) {
  // The level selection is looked up at the click, so it need not exist while the menu is being
  // built.
  return button.OnClick(menu.ui, open).OnClick([] {
    LevelSelection::instance->IfUnLockedCommon();
  });
}

}  // namespace fern::content
