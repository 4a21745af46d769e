/*
 * Builds the archery scene's interface under one canvas, writes the parts that change in play into
 * fields of the controller and binds the buttons to its methods. Fades all work alike: an animator
 * drives the opacity of a group. The order of building matters: later children of the canvas lie
 * over earlier ones, and some steps read fields or nodes that an earlier step made.
 */
#include "content/screens/archery/ArcheryScreen.h"

#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "content/screens/play/Hud.h"
#include "content/screens/play/LevelDialogs.h"
#include "engine/animation/Animator.h"
#include "game/archery/SetActiveFalse.h"
#include "kit/Minimap.h"

namespace fern::content {
namespace {

using namespace ui;

// All three numbers are in the name, so clips that differ in any of them have names of their own.
Asset<Clip> AlphaClip(float from, float to, float seconds) {
  return {fmt::format("interface/alpha {} {} {}", from, to, seconds), [=] {
            return Clip{seconds, Wrap::Hold}.Value("alpha", {{0, from}, {seconds, to}});
          }};
}

// Ties the node's opacity to the "alpha" track, the name that AlphaClip writes to, so the two must
// match. The group lets touches through, or a faded-out overlay such as the curtain would still
// cover the buttons beneath it.
Animator& AddFader(Object& node) {
  const Ref group = node.Add<FadingGroup>();
  group->blocksTouches = false;
  auto& animator = node.Add<Animator>();
  animator.Drive("alpha", [group](float alpha) { group->alpha = alpha; });
  return animator;
}

// Fades in when it is shown, and out once "Up" is set.
void MakeComeAndGo(Object& node) {
  node.SetActive(false);
  Animator& animator = AddFader(node);
  animator.AddState("Down", AlphaClip(0, 1, 0.3F));
  animator.AddState("Up", AlphaClip(1, 0, 0.9F));
  animator.AddTransition("Down", "Up").When("Up");
}

// The portraits lie on one spot, in the order of the raiders, each hidden by itself and then
// together with their shared parent. For one to be seen, both its disc and the parent must be
// active. The name is a child of the disc, so it comes and goes with the picture.
void AddCreatureCard(TDManager& level, Object& parent, std::span<const TowerRaider> raiders) {
  Object& portraits = Node(parent, "DinoImages", Around(Top, {-150, -126}, {84, 84}));
  for (const TowerRaider& raider : raiders) {
    Object& disc =
        Shape(portraits, raider.name, Stretch(), theme::Plate(Sprite::Round), Rgb(0xF0D9A0)).object;
    Shape(disc, "Portrait", Stretch(2), Sprite::Of(raider.portrait, Sprite::Round));
    Shape(disc, "Rim", Stretch(), Sprite::Rim(3), theme::Red);
    Label(disc, std::string(raider.name), At(Left, {96, 15}, {270, 28}),
          ui::Heading.Size(24).Align(Left).Outlined());
    disc.SetActive(false);
  }
  MakeComeAndGo(portraits);
  level.DinoImages = portraits;
  level.HealthBarOfDino =
      Gauge(parent, "HealthBarOfDino", Around(Top, {42, -140}, {280, 20}), 100, theme::Red);
  MakeComeAndGo(level.HealthBarOfDino->object);
}

void AddTopPanel(TDManager& level, Object& canvas, std::span<const TowerRaider> raiders,
                 float towerHealth) {
  Object& panel = Node(canvas, "TopPanel");
  panel.SetActive(false);
  const StatusBar status = AddStatusBar(panel, icons::Tower);
  // Range before value, so that a full tower lies within the limits when it is set.
  status.health->SetRange(0, towerHealth);
  status.health->SetValue(towerHealth);
  const LevelBadge badge = AddLevelBadge(panel);
  level.TopPanel = panel;
  level.ScoreText = status.score;
  level.KilledText = status.kills;
  level.TimeText = status.timer;
  level.HealthSlider = status.health;
  level.XpImage = badge.picture;
  level.XpText = badge.label;
  level.AllXpSprites = art::AllBadges();
  level.MiniMapGameObject = AddMinimapFrame(panel);
  AddCreatureCard(level, panel, raiders);
  AddArrowButtons(level, panel);
}

Object& MakeBanner(Object& banner) {
  banner.SetActive(false);
  banner.Add<PopIn>();
  banner.Add<SetActiveFalse>();
  return banner;
}

// The text names the node and fills the label, and is moved only at the second use. The mark is 84
// wide and the label starts at 92, which leaves a gap of 8.
Object& AddHitBanner(Object& canvas, std::string text, Sprite mark, Color color) {
  Object& banner = Node(canvas, text, Around(Center, {40, 128}, {340, 84}));
  Photo(banner, "Mark", At(Left, {}, {84, 84}), std::move(mark));
  Label(banner, std::move(text), At(Left, {92, 0}, {250, 56}),
        Title.Tint(color).Align(Left).Outlined());
  return MakeBanner(banner);
}

void AddBanners(TDManager& level, Object& canvas) {
  level.HeadShotImage = AddHitBanner(canvas, "HEAD SHOT", art::HeadShotMark(), theme::Red);
  level.BodyShotImage = AddHitBanner(canvas, "BODY SHOT", art::BodyShotMark(), theme::Amber);
  level.ScoreAnimText =
      Label(canvas, "", Around(Center, {116, 74}, {110, 50}), Title.Align(Left).Outlined());
  // A child of the figure, so the coin is hidden and shown with it.
  Coin(level.ScoreAnimText->object, At(Left, {-46, 2}, {38, 38}));
  MakeBanner(level.ScoreAnimText->object);
}

void Fill(TDManager& level, const LevelDialogs& dialogs) {
  level.PausePanel = dialogs.pause.root;
  level.LoadingPanel = dialogs.loading.root;
  level.fillbar = dialogs.loading.bar;
  level.LevelCompletePanel = dialogs.complete.root;
  level.menuBtn = dialogs.complete.menu->object;
  level.CompletePanelScore = dialogs.complete.score;
  level.CompletePanelHeadShots = dialogs.complete.headShots;
  level.CompletePanelBodyshots = dialogs.complete.bodyShots;
  level.LevelFailedPanel = dialogs.gameOver.root;
  level.FailedPanelScore = dialogs.gameOver.score;
  level.FailedPanelHeadShots = dialogs.gameOver.headShots;
  level.FailedPanelBodyshots = dialogs.gameOver.bodyShots;
  dialogs.Connect(level.offers);
}

// Here the tallies are not numbers of shots but the coins that they paid.
void CaptionAsEarnings(const EndDialog& end) {
  // The caption is found by place: it must be the first child of the figure's parent. Each call
  // puts another "FOR " in front, so a dialog may be given only once.
  for (const Ref<Text>& figure : {end.headShots, end.bodyShots}) {
    figure->object.Parent()->Child(0).Get<Text>()->text.insert(0, "FOR ");
  }
}

void BindButtons(TDManager& level, const LevelDialogs& dialogs) {
  dialogs.pause.resume->OnClick(level, &TDManager::ResumeButtonfn);
  dialogs.complete.next->OnClick(level, &TDManager::NextButtonfn);
  dialogs.BindWaysOut(level, &TDManager::Restartfn, &TDManager::MenuButton);
}

// Black at first, and again when the tutorial gives way to the level.
Animator& AddCurtain(Object& canvas) {
  Animator& animator = AddFader(Shape(canvas, "Screen", Stretch(), {}, colors::Black).object);
  animator.realTime = true;
  // The names tell of the scene, not of the curtain: "Visible" takes the black from 1 to 0, and
  // "Not Visible" brings it back. No transition joins them, so neither leads to the other by
  // itself.
  animator.AddState("Visible", AlphaClip(1, 0, 0.5F));
  animator.AddState("Not Visible", AlphaClip(0, 1, 0.8F));
  return animator;
}

}  // namespace

void AddArcheryScreen(TDManager& level, std::span<const TowerRaider> raiders, float towerHealth,
                      Object& viewer) {
  Object& canvas = NewCanvas("Canvas");
  level.BloodEffectImage = AddHurtFlash(canvas, "BloodEffect", 0.75F).object;
  level.BloodEffectImage->SetActive(false);
  AddFader(*level.BloodEffectImage).AddState("Flash", AlphaClip(1, 0, 0.85F));
  AddTopPanel(level, canvas, raiders, towerHealth);
  // AddTopPanel has just set MiniMapGameObject, so this cannot move above it.
  auto& minimap = level.MiniMapGameObject->Add<Minimap>();
  minimap.viewer = viewer;
  minimap.range = 48;
  AddBanners(level, canvas);
  level.PauseButton = AddPauseButton(canvas).OnClick(level, &TDManager::PauseButtonfn).object;
  AddTutorialPanel(level, canvas);
  const LevelDialogs dialogs =
      AddLevelDialogs(canvas, "One fire or ice arrow brings down any dinosaur.");
  Fill(level, dialogs);
  CaptionAsEarnings(dialogs.complete);
  CaptionAsEarnings(dialogs.gameOver);
  BindButtons(level, dialogs);
  // Last, so that the black covers everything else on the canvas.
  level.ScreenAnimator = AddCurtain(canvas);
}

}  // namespace fern::content
