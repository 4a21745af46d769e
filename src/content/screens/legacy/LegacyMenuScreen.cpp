/*
 * Builds the older main menu on one canvas: title, levels and info pages on the left, and the
 * archer with its buying controls on the right. A page turner fades between the pages by the "Main
 * menu" parameter, while clicks go straight to MainMenuTD methods. Texts that start empty or hold
 * a placeholder are given object names instead of being handed to the menu. The steps of
 * AddLegacyMenuScreen depend on each other, because later ones look up or walk through what
 * earlier ones have built.
 */
#include "content/art/interface/Emblems.h"
#include "content/screens/legacy/LegacyScreens.h"
#include "content/screens/menu/MenuPictures.h"
#include "game/archery/legacy/MainMenuTD.h"

namespace fern::content {
namespace {

using namespace ui;

// The pages fill the left half of the screen, and the archer stands in the right.
constexpr float PageX = -310;
constexpr float ArcherX = 300;

Object& AddTitlePage(MainMenuTD& menu, Object& canvas) {
  Object& page = Node(canvas, "Title page");
  AddLogo(page, Center, {PageX, 100}, "T O W E R   D E F E N C E");
  ui::Button(page, "PLAY", Primary, At(Center, {PageX, -82}, {432, 96}), icons::Play)
      .OnClick(menu, &MainMenuTD::start)
      .object.Add<Pulse>(0.015F);
  return page;
}

// The title's label gets an object name of its own, so that its text can be found and replaced
// later. The info page relies on this: it passes an empty title and the name "Name text".
Object& AddPage(Object& canvas, std::string_view name, std::string title, std::string titleName) {
  Object& page = Panel(canvas, name, At(Center, {PageX, 20}, {520, 470}));
  Label(page, std::move(title), At(Top, {0, -24}, {440, 56}), Title).object.name = titleName;
  Shape(page, "Rule", At(Top, {0, -88}, {88, 5}), Sprite::Circle(), theme::Amber);
  return page;
}

void AddLevelCard(MainMenuTD& menu, Object& list, const LevelCard& level) {
  fern::Button& card = Card(list, level.title, Sized(456, 100));
  Object& disc =
      Shape(card.object, "Disc", At(Left, {14, 0}, {72, 72}), Sprite::Circle(), theme::Well).object;
  Icon(disc, level.icon, Stretch(17), theme::Amber);
  Label(card.object, level.title, At(Left, {104, 16}, {280, 40}), ui::Heading.Size(32).Align(Left));
  Label(card.object, level.subtitle, At(Left, {104, -20}, {280, 28}), Caption.Align(Left));
  Icon(card.object, icons::Lock, At(Right, {-24, 0}, {44, 44})).object.name = "Lock";
  // The card joins the list before its size is read, so the number bound to the click counts from
  // 1. The first card opens scene 1, the second scene 2, and no card leads to 0. The order of the
  // cards therefore decides which scene each one opens.
  menu.levelButtons.emplace_back(card);
  card.OnClick(menu, &MainMenuTD::openSceneIndex, static_cast<int>(menu.levelButtons.size()));
}

void AddPurchase(MainMenuTD& menu, Object& selection) {
  Object& lock = Shape(selection, "Character lock", At(Center, {ArcherX, -10}, {96, 96}),
                       theme::Plate(Sprite::Round), theme::Glass)
                     .object;
  Icon(lock, icons::Lock, Stretch(24));
  Object& buy = ui::Button(selection, "BUY", Primary, At(Center, {ArcherX, -290}, {280, 72}))
                    .OnClick(menu, &MainMenuTD::buyCharacter)
                    .object;
  buy.name = "Buy button";
  // The first child is the button's caption. In the 280-wide button it now runs from 20 to 130 and
  // the price starts at 184, which leaves the gap between them for the coin.
  RectOf(buy.Child(0)).SetPlacement(Stretch(20, 6, 150, 0));
  Text& price = Label(buy, "", Stretch(184, 6, 12, 0), ui::Heading.Tint(theme::Ink).Align(Left));
  price.object.name = "Price label";
  Coin(price.object, Around(Left, {-26, 0}, {38, 38}));
}

void AddCharacterSelection(MainMenuTD& menu, Object& canvas) {
  Object& selection = Node(canvas, "Character selection");
  // The handler outlives this function, so it keeps a Ref to the menu and not a reference to the
  // parameter.
  Node(selection, "Turntable", At(Center, {ArcherX, 0}, {400, 480}))
      .Add<PointerArea>()
      .onDown.Add([turned = Ref(menu)](const Pointer&) { turned->startRotating(); });
  Label(selection, "", At(Center, {ArcherX, 250}, {360, 60}), Title.Outlined()).object.name =
      "Character name";
  IconButton(selection, "left", icons::Back, At(Center, {ArcherX - 240, 0}, {76, 76}), Glass)
      .OnClick(menu, &MainMenuTD::characterLeft);
  IconButton(selection, "right", icons::Forward, At(Center, {ArcherX + 240, 0}, {76, 76}), Glass)
      .OnClick(menu, &MainMenuTD::characterRight);
  AddPurchase(menu, selection);
  // Shares a row with the second Tutorial button, which is placed 134 to the left of PageX. Each
  // is 252 wide, so they leave a gap of 16 and together span 520, the width of a page panel.
  Object& info =
      ui::Button(selection, "Info", Secondary, At(Center, {PageX + 134, -272}, {252, 72}))
          .OnClick(menu, &MainMenuTD::archerInfo)
          .object;
  info.name = "Info button";
  info.Child(0).name = "Info button text";
}

void AddCorners(MainMenuTD& menu, Object& canvas) {
  CoinChip(canvas, "Wallet", "0", At(TopRight, {-theme::Margin, -28}, {180, 52})).object.name =
      "Coins label";
  fern::Button& music =
      IconButton(canvas, "Music", icons::Sound, At(TopLeft, {theme::Margin, -20}, {68, 68}), Glass);
  // The icon is the button's first child. The menu keeps its image together with both sprites
  // below, so that it can swap them without looking anything up.
  menu.musicButtonImage =
      music.OnClick(menu, &MainMenuTD::changeMusicVolume).object.Child(0).Get<Image>();
  menu.musicEnabledSprite = Sprite::Icon(icons::Sound);
  menu.musicDisabledSprite = Sprite::Icon(icons::Mute);
}

void AddWarning(Object& canvas) {
  // What Chip returns sits inside the chip, so its parent is the plate to tint. The FadingGroup
  // goes on that parent too, so that the plate, icon and text fade as one.
  Object& warning = *Chip(canvas, "Character warning", icons::Warning, "Buy this archer first",
                          At(Center, {ArcherX, -200}, {380, 52}))
                         .object.Parent();
  warning.Get<Image>()->color = theme::Panel;
  warning.Add<FadingGroup>();
}

}  // namespace

void AddLegacyMenuScreen(MainMenuTD& menu, std::span<const LevelCard> cards) {
  Object& canvas = NewCanvas("Canvas");
  Object& title = AddTitlePage(menu, canvas);
  Object& levels = AddPage(canvas, "Levels page", "LEVELS", "Heading");
  Object& info = AddPage(canvas, "Info page", "", "Name text");
  Shape(info, "Glow", At(Top, {0, -130}, {110, 110}), theme::Glow(60), {Vec3(theme::Amber), 0.2F});
  Photo(info, "Arrow", At(Top, {0, -130}, {110, 110}), art::Arrow()).color = theme::Amber;
  Label(info, "", Stretch(44, 40, 44, 256), Body.Size(30)).object.name = "Info";
  // The position in this list is the parameter value that shows the page: 0 for the title, 1 for
  // the levels, 2 for the info. Reordering the list changes what each value means.
  AddPageTurner(canvas, "Main menu", {title, levels, info});
  AddCharacterSelection(menu, canvas);
  // One button belongs to the title page and fades with it; the other belongs to the character
  // selection. FindChild goes by name, so AddCharacterSelection has to run first and keep that
  // name.
  const std::pair<Ref<Object>, Placement> tutorialButtons[] = {
      {title, At(Center, {PageX, -186}, {432, 72})},
      {canvas.FindChild("Character selection"), At(Center, {PageX - 134, -272}, {252, 72})}};
  for (const auto& [parent, place] : tutorialButtons) {
    ui::Button(parent, "Tutorial", Secondary, place).OnClick(menu, &MainMenuTD::tutorial);
  }
  AddCorners(menu, canvas);
  AddWarning(canvas);
  // Before the cards, which the menu clicks itself to check them.
  AddClickSounds(canvas);
  Object& list = Column(levels, "Cards", Stretch(0, 16, 0, 100), 14);
  for (const LevelCard& card : cards) AddLevelCard(menu, list, card);
  menu.nonExistingSceneButtonColor = theme::Well;
  AddScreenTransition();
}

}  // namespace fern::content
