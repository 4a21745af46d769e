/*
 * Builds a level's interface: the play display, the pause screen, the two end panels and the new
 * enemy popup. Clicks go to the manager or the spawner. Buttons for special arrows and new enemies
 * are not made here but handed over as templates, to be built when wanted. The canvas is filled
 * from back to front, so the coins text has to come after the end panels and the popup after both.
 */
#include "content/screens/legacy/LegacyScreens.h"
#include "content/sounds/LevelSounds.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/NewEnemyPopup.h"
#include "game/archery/legacy/Spawner.h"

namespace fern::content {
namespace {

using namespace ui;

// The middle of the gap that both end panels leave for the coins.
constexpr float CoinsY = -69;

void BuildArrowButton(Object& root) {
  root.Add<Rectangle>(Sized(108, 108));
  root.Add<Image>(Sprite::Rim(6));
  Shape(root, "Disc", Stretch(6), theme::Plate(Sprite::Round, 6), theme::Glass).blocksTouches =
      true;
  Shape(root, "loading bar", Stretch(8), Sprite::Rim(5)).fill = Image::Fill::Radial;
  // The node is 108 less 29 on each side, so 50 across, and the touch margin of 29 widens it to
  // the full 108 again.
  Shape(root, "button", Stretch(29), {}).object.Add<fern::Button>().touchMargin = 29;
  Object& cross = Shape(root, "deselect icon", Around(TopRight, {-16, -16}, {34, 34}),
                        Sprite::Circle(), theme::Red)
                      .object;
  Icon(cross, icons::Close, Stretch(9));
}

void BuildNewEnemyButton(Object& root) {
  root.Add<Rectangle>(Sized(92, 92));
  root.Add<Image>(Sprite{.radius = Sprite::Round, .border = 4, .borderColor = theme::Amber},
                  theme::Panel);
  // Left without a picture, since the template is the same for every enemy.
  Photo(root, "Character image", Stretch(4), {});
  Object& tag =
      Shape(root, "Tag", Around(Bottom, {0, 2}, {66, 26}), Sprite::Circle(), theme::Amber).object;
  Label(tag, "NEW", Stretch(), Caption.Tint(theme::Ink));
  root.Add<Pulse>();
  // The popup component sits on the button itself, so each button made from the template has its
  // own.
  root.Add<fern::Button>().OnClick(root.Add<NewEnemyPopup>(), &NewEnemyPopup::openPopup);
}

void AddGameInterface(Manager& level, Spawner& spawner, Object& canvas) {
  Object& hud = Node(canvas, "Game interface");
  Chip(hud, "To come", icons::User, "", At(Top, {0, -18}, {200, 52}), theme::Red).object.name =
      "spawned enemies label";
  Column(hud, "new enemy buttons", At(TopLeft, {theme::Margin, -20}, {92, 340}), 20, Top);
  spawner.newEnemyButton = {"New enemy", BuildNewEnemyButton};
  // Room for three: 3 buttons of 108 and 2 gaps of 12 make 348 of the 360.
  Row(hud, "special arrow buttons", At(BottomRight, {-theme::Margin, theme::Margin}, {360, 108}),
      12, Right);
  level.button = {"Special arrow", BuildArrowButton};
}

// The caller chooses how retry looks: it is the main button after a defeat, but a secondary one
// after a victory or in a pause.
void AddWaysOut(Manager& level, Object& parent, Vec2 size, ButtonKind retry) {
  ui::Button(parent, "RETRY", retry, Sized(size.x, size.y), icons::Restart)
      .OnClick(level, &Manager::retry);
  ui::Button(parent, "MENU", Secondary, Sized(size.x, size.y), icons::Home)
      .OnClick(level, &Manager::home);
}

// The pause button comes after the panel, so that it stays in reach.
void AddPause(Manager& level, Object& hud) {
  const DialogParts dialog = Dialog(hud, "Pause screen", "PAUSED");
  dialog.root->SetActive(true);
  // This and the pause button call the same method, so pauseGame has to work both ways.
  ui::Button(dialog.body, "RESUME", Primary, Sized(400, 72), icons::Play)
      .OnClick(level, &Manager::pauseGame);
  AddWaysOut(level, *dialog.body, {400, 72}, Secondary);
  IconButton(hud, "Pause button", icons::Pause, At(TopRight, {-theme::Margin, -12}, {64, 64}),
             Glass)
      .OnClick(level, &Manager::pauseGame)
      .OnEscape();
  level.pauseImage = Sprite::Icon(icons::Pause);
  level.resumeImage = Sprite::Icon(icons::Play);
}

Object& AddEndPanel(Manager& level, Object& canvas, bool victory) {
  const DialogParts dialog = Dialog(canvas, victory ? "Victory" : "Defeat",
                                    victory ? "VICTORY!" : "THE TOWER HAS FALLEN", 640);
  dialog.root->Add<FadingGroup>();
  AddSound(*dialog.root, victory ? sounds::WinJingle() : sounds::LoseJingle()).playOnEnable = true;
  dialog.AddEmblem(victory ? icons::Trophy : icons::Tower, victory ? theme::Amber : theme::Red);
  Object& earnings = Well(dialog.body, "Earnings", Sized(420, 64));
  // The 180 kept free on the right is for the figure, which AddCoinsText puts on the canvas rather
  // than in either panel.
  Label(earnings, "Coins earned", Stretch(24, 0, 180, 0), Body.Tint(theme::Muted).Align(Left));
  // Three buttons of 181 take 543 of the row's 576, which leaves 33 for two gaps. A defeat has
  // only two buttons.
  Object& buttons = Row(dialog.body, "Buttons", Sized(576, 72));
  AddWaysOut(level, buttons, {181, 72}, victory ? Secondary : Primary);
  if (victory) {
    ui::Button(buttons, "NEXT", Primary, Sized(181, 72), icons::Play)
        .OnClick(level, &Manager::next);
  }
  return *dialog.root;
}

// One text serves both end panels, so their wells must stay at the same height, and CoinsY has to
// follow when the dialog's layout changes.
void AddCoinsText(Object& canvas) {
  Object& coins = Label(canvas, "", At(Center, {150, CoinsY}, {90, 56}),
                        Title.Size(40).Tint(theme::Amber).Align(Left))
                      .object;
  coins.name = "Coins text";
  Coin(coins, Around(Left, {-30, 0}, {42, 42}));
  coins.Add<PopIn>();
}

void AddNewEnemyPopup(Spawner& spawner, Object& canvas) {
  Object& popup = Scrim(canvas, "New enemy popup");
  Object& card = Panel(popup, "Card", Sized(820, 560));
  Photo(Well(card, "Frame", At(Left, {32, 0}, {340, 496})), "big image", Stretch(12), {});
  const auto line = [&](std::string name, float top, float height, const TextStyle& style) {
    // Callers give the distance down from the card's top, while y grows upwards: 56 becomes -56.
    // The column starts at 404, which is 32 past the frame's right edge (32 + 340).
    Text& text = Label(card, "", At(TopLeft, {404, -top}, {384, height}), style);
    text.object.name = std::move(name);
    return Ref(text);
  };
  line("kind", 32, 24, Caption.Tint(theme::Amber).Align(Left))->text = "NEW ENEMY";
  line("name", 56, 56, Title.Align(Left));
  line("description", 118, 100, Body.Size(24).Align(TopLeft));
  line("stats", 228, 196, Caption.Size(22).Tint(theme::Cream).Align(TopLeft));
  ui::Button(card, "GOT IT", Primary, At(BottomRight, {-32, 32}, {384, 72}), icons::Check)
      .OnClick(spawner, &Spawner::closeNewEnemyPopup)
      .OnEscape();
  // The first of the two pages is empty, so turning to it puts the popup away.
  spawner.newEnemyPopupAnimator = AddPageTurner(popup, "visible", {nullptr, popup});
}

}  // namespace

void AddLegacyLevelScreen(Manager& level, Spawner& spawner) {
  Object& canvas = NewCanvas("Canvas");
  AddGameInterface(level, spawner, canvas);
  // AddGameInterface has to run first, for it makes the node looked up here.
  AddPause(level, *canvas.FindChild("Game interface"));
  Label(canvas, "Tap to skip", At(Bottom, {0, 40}, {400, 48}), ui::Heading.Outlined()).object.name =
      "Skip text";
  level.victoryPanel = AddEndPanel(level, canvas, true);
  level.defeatPanel = AddEndPanel(level, canvas, false);
  AddCoinsText(canvas);
  AddNewEnemyPopup(spawner, canvas);
  AddClickSounds(canvas);
  AddScreenTransition();
}

}  // namespace fern::content
