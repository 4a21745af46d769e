/*
 * Builds the interface of a shooting level on one canvas and hands its parts to the level's
 * controller. AddShootingScreen creates the layers from back to front and returns references to
 * them. Connect, in the header, then runs Fill, which copies those references into the
 * controller's structures, and after it BindOffers, whose handlers each keep a copy of the offers,
 * so the offers must be filled by then. The mission panel, the tutorial and the badge are separate
 * additions that need a finished screen to hang from.
 */
#include "content/screens/play/ShootingScreen.h"

#include "content/art/guns/Guns.h"
#include "content/art/interface/Emblems.h"
#include "engine/render/Portrait.h"
#include "game/shared/GunRoster.h"

namespace fern::content {
namespace {

using namespace ui;

struct Instruction {
  char32_t icon;
  std::string_view action;
  std::string_view keys;
};

// The order matters twice: KeysLine drops the last entry, so the gun switch must stay there, and
// the tutorial lays the entries out two to a row in this order.
constexpr Instruction Instructions[] = {
    {icons::Up, "Move", "W A S D"},         {icons::Bullseye, "Fire", "Left click"},
    {icons::Target, "Zoom", "Right click"}, {icons::Reload, "Reload", "R"},
    {icons::Sprint, "Sprint", "Shift"},     {icons::Pause, "Pause", "Esc"},
    {icons::Bolt, "Auto fire", "F"},        {icons::Switch, "Switch", "Wheel"},
};

// Needs screen.canvas to be set already. What is added later lies on top, so the pause button
// comes last.
void AddGamePanel(ShootingScreen& screen) {
  Object& panel = Node(screen.canvas->object, "GamePanel");
  panel.Add<FadingGroup>();
  screen.gamePanel = panel;
  screen.crosshair = Shape(panel, "Crosshair", Sized(44, 44), art::Crosshair());
  screen.hits = AddHitSlots(panel);
  screen.status = AddStatusBar(panel);
  screen.ammo = AddAmmoDisplay(panel);
  screen.minimap = AddMinimapFrame(panel);
  screen.pause = AddPauseButton(panel);
}

// The gun number picks both the picture and the name in the text, so the two cannot disagree.
Offer AddSkinOffer(Object& canvas, std::string_view name, int gun, RewardAdType type) {
  const DialogParts dialog = Dialog(canvas, name, "FREE GUN SKIN", 624);
  Object& showcase = Well(dialog.body, "Showcase", Sized(560, 220));
  Shape(showcase, "Glow", Sized(380, 100), theme::Glow(110), {Vec3(theme::Amber), 0.4F});
  // At 768 by 288 the picture has nearly the shape of its place, which is the well less 10 on each
  // side, or 540 by 200.
  const PortraitView view{.size = {768, 288}, .yaw = 260};
  Photo(showcase, "Gun", Stretch(10),
        Sprite::Of(Portrait(art::DisplayGun(gun, art::RewardSkin), view)));
  dialog.AddText(
      fmt::format("Watch a video to win this skin for your {}.", GunByNumber(gun).displayName), 1);
  // Braces are evaluated from left to right, so the cross is created before the reward button.
  return {{dialog.root, dialog.AddCloseButton()},
          RewardButton(dialog.body, "GET SKIN", type, Sized(400, 72))};
}

// Without the last, since a hunter carries one gun.
std::string KeysLine() {
  std::string line;
  for (const Instruction& each : std::span(Instructions, std::size(Instructions) - 1)) {
    // The tag colours the keys alone, so the label that shows this has to read markup. The first
    // entry gives a coloured W A S D, followed by a plain Move.
    line += fmt::format("    <color=#FFBE30>{}</color>  {}    ", each.keys, each.action);
  }
  return line;
}

}  // namespace

ShootingScreen AddShootingScreen() {
  Object& canvas = NewCanvas("Canvas");
  ShootingScreen screen;
  screen.canvas = canvas.Get<Canvas>();
  screen.scope = AddScope(canvas);
  screen.hurt = AddHurtFlash(canvas, "Hurt", 0);
  // Lies over the scope and the red rim but under the controls and the game panel, so a fade does
  // not cover those two.
  screen.fade = Shape(canvas, "Fade", Stretch(), {}, colors::Clear);
  screen.controls = AddTouchControls(canvas);
  AddGamePanel(screen);
  // Its place is taken now, so panels that a mode puts in it later still end up beneath the skin
  // offers and the dialogs.
  screen.extras = Node(canvas, "Extras");
  screen.shotgunSkin =
      AddSkinOffer(canvas, "ShotGunSkinPanel", ShotgunNumber, RewardAdType::ShotGunSkin);
  screen.mp5Skin = AddSkinOffer(canvas, "Mp5SkinPanel", Mp5Number, RewardAdType::Mp5Skin);
  screen.dialogs = AddLevelDialogs(canvas, "A kill with a head shot pays twice the coins.");
  // Both hunting and survival ask for a rating, so the button is switched on here, and is seen
  // once the panel around it opens.
  screen.dialogs.complete.rate->object.SetActive(true);
  return screen;
}

// Creates nothing: the controller ends up pointing at the same objects as this screen. The display
// is replaced as a whole, while the panels and offers are set member by member.
void ShootingScreen::Fill(LevelDisplay& display, LevelPanels& panels, LevelOffers& offers) const {
  display = {status.score, status.kills, status.timer, status.health};

  panels.canvas = canvas;
  panels.CF2Panel = controls.panel;
  panels.Lookpad = controls.lookPad->object;
  panels.GamePanel = gamePanel;
  panels.PausePanel = dialogs.pause.root;
  panels.CompletePanel = dialogs.complete.root;
  panels.GameOverPanel = dialogs.gameOver.root;
  panels.LoadingPanel = dialogs.loading.root;
  panels.loadingBar = dialogs.loading.bar;
  // Of the three MENU buttons, the controller gets the one on the complete panel.
  panels.menuBtn = dialogs.complete.menu->object;
  panels.HeadShotTextLComplte = dialogs.complete.headShots;
  panels.BodyShottextLComplete = dialogs.complete.bodyShots;
  panels.ScoreTextLComlete = dialogs.complete.score;
  panels.HeadShotTextGOver = dialogs.gameOver.headShots;
  panels.BodyShotTextGOver = dialogs.gameOver.bodyShots;
  panels.ScoretextGOver = dialogs.gameOver.score;

  // This fills in the panels that all modes share. The two skin panels belong to this screen
  // alone, so they follow separately.
  dialogs.Connect(offers);
  offers.ShotGunSkinPanel = shotgunSkin.root;
  offers.Mp5SkinPanel = mp5Skin.root;
}

// The offers are nothing but references to this screen, so a copy serves as well.
void ShootingScreen::BindOffers(const LevelOffers& offers) const {
  for (const auto& skin : {shotgunSkin.watch, mp5Skin.watch}) {
    // Both buttons make the same request. Which gun it is for comes from the reward type, which
    // RewardButton has bound to run first.
    skin->OnClick([offers] { offers.RequestGunSkinReward(); });
  }
}

MissionPanel AddMissionPanel(const ShootingScreen& screen) {
  Object& root = Node(screen.extras, "ObjectivePanel");
  // Anchored to both bottom corners with no extra width, so it spans the screen and rises 260 from
  // its lower edge. The keys line, from 16 to 44, and the card, from 60 to 188, both lie within
  // it.
  Shape(root, "Shade", {BottomLeft, BottomRight, Bottom, {}, {0, 260}}, theme::Shade(),
        {0, 0, 0, 0.75F});
  Label(root, KeysLine(), At(Bottom, {0, 16}, {1100, 28}), Caption.Tint(theme::Cream));

  Object& card = Panel(root, "Mission", At(Bottom, {0, 60}, {1000, 128}));
  Icon(card, icons::Target, Around(Left, {68, 0}, {72, 72}), theme::Amber);
  Label(card, "YOUR MISSION", At(Left, {128, 28}, {560, 24}), Caption.Size(21).Align(Left));
  Text& line = Label(card, "", At(Left, {128, -14}, {600, 48}), Title.Size(38).Align(Left));
  // The type is written with its namespace because ui has a function of the same name. The button
  // covers 776 to 976 of the card's 1000, clear of the mission line, which ends at 728.
  fern::Button& start =
      ui::Button(card, "START", Primary, Around(Right, {-124, 0}, {200, 84}), icons::Play);
  start.object.Add<Pulse>(0.025F);
  start.object.SetActive(false);
  return {root, line, start};
}

Notice AddControlsTutorial(const ShootingScreen& screen) {
  const DialogParts dialog = Dialog(screen.extras, "TutorialPanel", "SURVIVE", 624);
  dialog.AddText(
      "Kill the dinosaurs before time runs out.\nDrag, or move the mouse, to look around.");
  Object& grid = Node(dialog.body, "Controls", Sized(560, 272));
  for (int i = 0; const Instruction& each : Instructions) {
    // Even entries go left and odd ones right, with a new row after every two. Entry 5, Pause,
    // lands at 286 across and 136 down. The right column ends at 286 + 274 = 560, the full width
    // of the grid, and the fourth row ends at 262 of its 272.
    Object& well = Well(grid, each.action, At(TopLeft, {i % 2 * 286, i / 2 * -68}, {274, 58}));
    Icon(well, each.icon, Around(Left, {34, 0}, {30, 30}), theme::Amber);
    Label(well, std::string(each.action), At(Left, {64, 0}, {104, 40}),
          ui::Heading.Size(25).Align(Left));
    Label(well, std::string(each.keys), At(Right, {-16, 0}, {92, 40}), Caption.Align(Right));
    ++i;
  }
  fern::Button& ok = ui::Button(dialog.body, "OK", Primary, Sized(260, 72));
  return {dialog.root, ok.OnClick(dialog.root, &Object::SetActive, false).OnEscape()};
}

Image& AddNewBadge(const ShootingScreen& screen) {
  // A child of the canvas rather than of the extras, which lie under the dialogs and would leave
  // it hidden behind the complete panel.
  Image& badge =
      Photo(screen.canvas->object, "NewBadge", At(Center, {476, 20}, {220, 220}), art::Badge(0));
  badge.object.SetActive(false);
  // As the newest child it would lie over every dialog. This moves it to just above the complete
  // panel, so the dialogs added after that one still cover it.
  badge.object.SetSiblingIndex(screen.dialogs.complete.root->SiblingIndex() + 1);
  badge.object.Add<Pulse>();
  Label(badge.object, "NEW BADGE", Around(Bottom, {0, -24}, {260, 40}),
        ui::Heading.Size(34).Tint(theme::Amber).Outlined());
  return badge;
}

}  // namespace fern::content
