/*
 * Builds every dialog that a level can open: pause, complete, failed, the offer of a day without
 * ads, three notices and the loading screen. AddLevelDialogs creates them on one canvas and
 * returns handles to their buttons and texts. LevelDialogs::Connect then gives the ad-related
 * handles to LevelOffers and adds the clicks that request rewards or show an ad. Buttons such as
 * RESTART and RESUME get no action here and are left to whoever receives the handles. The failed
 * dialog also carries a component that moves the camera away from a killer that is too close.
 */
#include "content/screens/play/LevelDialogs.h"

#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/Rewards.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

using namespace ui;

// The widest that stays clear of the ad in the corner, and what is left inside it.
constexpr float EndWidth = 624;
// Each row of buttons is made to add up to this with gaps of 12, as in 294 + 170 + 72 + 24 = 560.
constexpr float EndInside = 560;
constexpr float ButtonHeight = 72;
// How near a killer's head may be to the eye for the failed level's view.
constexpr float KillerClearance = 6.5F;
// In real seconds, as the game's clock is stopped during the move.
constexpr float StepBackSeconds = 0.5F;
// Degrees from the middle of the view to the strip right of the dialog.
constexpr float SideAngle = 38;

// A bite stops the clock mid-lunge, and a long-necked killer is left with its head all over the
// view. Behind the failed level's dialog the view backs away from it, so that the killer is seen.
class KillerInView : public Component {
 public:
  // Plans the move each time the dialog appears: finds the nearest attacking head within the
  // clearance, then a place farther back and a direction to look in. OnFrame carries it out.
  void OnEnable() override {
    eye = FindWithTag(tags::MainCamera);
    // Cancels any earlier move, so that each early return below leaves the camera where it is.
    left = 0;
    // While the clock runs, the fall of the player's own view plays instead.
    if (!eye || time::Scale() > 0) return;
    const auto heads = FindAll<Collider>();
    // Starting at the limit makes one comparison do both jobs: heads that are too far off are
    // skipped, and the nearest of the others wins.
    float nearest = KillerClearance;
    for (const Ref<Collider>& box : heads) {
      if (box->object.tag != tags::AttackHead) continue;
      const float distance = Distance(box->Center(), eye->Position());
      if (distance >= nearest) continue;
      nearest = distance;
      head = box->Center();
    }
    if (nearest >= KillerClearance) return;
    Vec3 away = Flat(eye->Position() - head);
    // A head straight above or below the eye gives no horizontal direction, and normalising almost
    // nothing would be meaningless. The view then backs away from where it is facing.
    away = Length(away) > 0.01F ? Normalized(away) : -Flat(eye->Forward());
    // Only what is lacking: a head 2.5 away asks for a step of 4.
    float back = KillerClearance - nearest;
    // Short of whatever stands behind: a tree, a rock or a rise of the ground.
    const auto behind =
        physics::SphereCast(eye->Position(), 0.3F, away, back, CastFilter::Solids(layers::Solid));
    // Stops 0.2 short of the obstacle. A hit at 1.5 allows 1.3, and one at 0.1 allows no step at
    // all, never a step forwards.
    if (behind) back = std::max(0.0F, behind->distance - 0.2F);
    goal = eye->Position() + away * back;
    // Turned so that the killer stands beside the dialog, not behind it.
    look = Euler(0, -SideAngle, 0) * LookRotation(head - axis::Up * 0.8F - goal);
    // Set last, as this is what starts the move.
    left = StepBackSeconds;
  }

  void OnFrame() override {
    if (left <= 0 || !eye) return;
    // The share of the remaining way that fits this frame, which makes the speed even. With 0.5
    // seconds left, a frame of 0.1 covers a fifth, and the next covers 0.1 / 0.4, a quarter of the
    // remaining four fifths, which is the same distance. The cap at 1 makes the last frame land
    // exactly on the goal.
    const float step = std::min(1.0F, time::RealDelta() / left);
    left -= time::RealDelta();
    const Vec3 at = Lerp(eye->Position(), goal, step);
    eye->SetPose(at, Slerp(eye->Rotation(), look, step));
  }
  // The clock stands still behind this dialog, so the move has to go on in held frames too.
  void OnHeldFrame() override { OnFrame(); }

 private:
  Ref<Object> eye;
  Vec3 head{};
  Vec3 goal{};
  Quat look{};
  // Real seconds until the goal is reached. At 0 or below the component is idle.
  float left = 0;
};

Object& ButtonRow(const DialogParts& dialog) {
  return Row(dialog.body, "Buttons", Sized(EndInside, ButtonHeight), 12);
}

PauseDialog AddPause(Object& canvas) {
  const DialogParts dialog = Dialog(canvas, "PausePanel", "PAUSED", 464);
  const Placement size = Sized(400, 76);
  // A braced list is evaluated from left to right, so the buttons are stacked in the order written
  // here, which must also be the order of PauseDialog's fields.
  return {dialog.root, ui::Button(dialog.body, "RESUME", Primary, size, icons::Play).OnEscape(),
          ui::Button(dialog.body, "RESTART", Secondary, size, icons::Restart),
          ui::Button(dialog.body, "MENU", Secondary, size, icons::Home)};
}

// A medal on the dialog's top edge, between sprays of stars, and the title in its colour.
void AddCrest(const DialogParts& dialog, char32_t icon, Color color, int starsEachSide) {
  dialog.title->color = color;
  // Moves the contents down to make room for the crest.
  RectOf(dialog.body).SetAnchoredPosition({0, -32});
  Object& crest = Node(dialog.title->object.Parent(), "Crest", Around(Top, {0, 62}, {108, 108}));
  Shape(crest, "Glow", Stretch(-10), theme::Glow(90), {Vec3(color), 0.45F});
  // With two stars a side, i runs from -2 to 2 without 0. The inner stars are 94 from the middle
  // and 55 wide, the outer ones 148 away, 42 wide, lower and tilted twice as far. With 0 a side,
  // the only pass is the skipped one and no star is drawn.
  for (int i = -starsEachSide; i <= starsEachSide; ++i) {
    const float out = std::abs(i);
    if (i == 0) continue;
    Icon(crest, icons::Star,
         At(Center, {i * 54.0F + (i < 0 ? -40 : 40), -2 - 8 * out}, Vec2(68 - 13 * out)), color)
        .object.SetLocalRotation(Euler(0, 0, -12.0F * i));
  }
  Sprite medal = theme::Raised(Sprite::Round);
  medal.border = 5;
  Shape(crest, "Medal", Stretch(), medal, color);
  Icon(crest, icon, At(Center, {0, 2}, {58, 58}), theme::Ink);
}

// A figure under a picture that is still to be added.
Text& AddTally(Object& row, std::string_view caption, Color color) {
  Object& well = Well(row, caption, Sized(178, 186));
  Label(well, std::string(caption), At(Bottom, {0, 14}, {160, 24}), Caption);
  // Returns the figure and not the well. Callers reach the well as the figure's parent to add the
  // picture.
  return Label(well, "0", At(Bottom, {0, 42}, {160, 48}), Title.Tint(color));
}

// Does the part that both end dialogs have in common, filling in the root and the three figures of
// the EndDialog they share.
void AddTallies(const DialogParts& dialog, EndDialog& end) {
  Object& row = Row(dialog.body, "Tallies", Sized(EndInside, 194), 12, Top);
  end.root = dialog.root;
  end.headShots = AddTally(row, "HEAD SHOTS", theme::Cream);
  end.bodyShots = AddTally(row, "BODY SHOTS", theme::Cream);
  end.score = AddTally(row, "COINS", theme::Amber);
  // Spans 94 to 174 above the floor of the 186 high well, just over the figure, which ends at 90.
  const Placement picture = Around(Top, {0, -52}, {80, 80});
  Photo(end.headShots->object.Parent(), "Mark", picture, art::HeadShotMark());
  Photo(end.bodyShots->object.Parent(), "Mark", picture, art::BodyShotMark());
  Coin(end.score->object.Parent(), Around(Top, {0, -52}, {68, 68}));
}

Object& AddCashAnim(Ref<Object> tally) {
  // Has no size and sits at the middle of the tally's coin, so that the pulse swells the whole
  // shower around that point.
  Object& shower = Node(tally, "CashAnim", Around(Top, {0, -52}, {0, 0}));
  shower.SetActive(false);
  shower.Add<Pulse>(0.18F);
  // Each holds x, y and the coin's width.
  for (const Vec3& coin :
       {Vec3(-54, 14, 30), Vec3(52, 20, 26), Vec3(-44, -24, 22), Vec3(54, -18, 32)}) {
    Coin(shower, At(Center, Vec2(coin), Vec2(coin.z)));
  }
  return shower;
}

CompleteDialog AddComplete(Object& canvas) {
  const DialogParts dialog = Dialog(canvas, "CompletePanel", "LEVEL COMPLETE", EndWidth);
  AddCrest(dialog, icons::Trophy, theme::Amber, 2);
  CompleteDialog end;
  AddTallies(dialog, end);
  // Has to follow AddTallies, which sets the score whose well holds the shower.
  end.cashAnim = AddCashAnim(end.score->object.Parent());

  Object& offers = ButtonRow(dialog);
  end.doubleCoins =
      RewardButton(offers, "DOUBLE COINS", RewardAdType::DoubleCoins, Sized(294, ButtonHeight));
  end.noAds = ui::Button(offers, "NO ADS", Secondary, Sized(170, ButtonHeight), icons::Ban);
  // Decided once, while the dialog is built. Ads that are removed later in the level do not hide
  // the button here.
  end.noAds->object.SetActive(!AdsManager::isAdsRemovedByReward);
  end.rate = IconButton(offers, "Rate", icons::Star, Sized(ButtonHeight, ButtonHeight));
  end.rate->object.SetActive(false);

  Object& ways = ButtonRow(dialog);
  end.menu = ui::Button(ways, "MENU", Secondary, Sized(128, ButtonHeight));
  end.restart = ui::Button(ways, "RESTART", Secondary, Sized(154, ButtonHeight));
  end.next = ui::Button(ways, "NEXT", Primary, Sized(254, ButtonHeight), icons::Play);
  return end;
}

GameOverDialog AddGameOver(Object& canvas) {
  const DialogParts dialog = Dialog(canvas, "GameOverPanel", "LEVEL FAILED", EndWidth);
  // On the root, so that the view starts to back away whenever the dialog is shown.
  dialog.root->Add<KillerInView>();
  AddCrest(dialog, icons::Warning, theme::Red, 0);
  GameOverDialog end;
  AddTallies(dialog, end);
  end.skip = RewardButton(ButtonRow(dialog), "SKIP LEVEL", RewardAdType::SkipLevel,
                          Sized(EndInside, ButtonHeight));
  Object& ways = ButtonRow(dialog);
  end.menu = ui::Button(ways, "MENU", Secondary, Sized(220, ButtonHeight), icons::Home);
  end.restart = ui::Button(ways, "RESTART", Primary, Sized(328, ButtonHeight), icons::Restart);
  return end;
}

AdFreeOffer AddAdFreeOffer(Object& canvas) {
  const DialogParts dialog = Dialog(canvas, "RemoveAdsPanel", "A DAY WITHOUT ADS", EndWidth);
  dialog.AddEmblem(icons::Ban);
  dialog.AddText("Watch five videos, and ads stay off\nfor the next 24 hours.");
  AdFreeOffer offer;
  offer.root = dialog.root;
  // The count is only a starting text. The NO ADS button replaces it with the real progress before
  // it opens this dialog.
  offer.count = Chip(dialog.body, "Count", icons::Video, "0/5", Sized(160, 56), theme::Green);
  offer.watch =
      RewardButton(dialog.body, "WATCH", RewardAdType::RemoveAds, Sized(400, ButtonHeight));
  offer.close = dialog.AddCloseButton();
  return offer;
}

void AddTrail(Object& screen) {
  // Nine prints, alternately 52 right and left of a line that leans to the right. They run from
  // -540 to 540, past the top and bottom of a 720 high screen, so the trail seems to cross it.
  for (int step = 0; step < 9; ++step) {
    const Vec2 place{350 + step * 36.0F + (step % 2 ? -52 : 52), (step - 4) * 135.0F};
    Shape(screen, "Print", At(Center, place, {130, 130}), art::Footprint(), {0, 0, 0, 0.16F})
        .object.SetLocalRotation(Euler(0, 0, step % 2 ? -4 : -26));
  }
}

}  // namespace

Notice AddNotice(Object& canvas, std::string_view name, std::string title, char32_t icon,
                 Color color, std::string text) {
  const DialogParts dialog = Dialog(canvas, name, std::move(title));
  dialog.AddEmblem(icon, color);
  dialog.AddText(std::move(text));
  fern::Button& ok = ui::Button(dialog.body, "OK", Primary, Sized(260, ButtonHeight));
  // The notice closes itself on OK or Escape. The button is returned as well, so that more can be
  // added to its click.
  return {dialog.root, ok.OnClick(dialog.root, &Object::SetActive, false).OnEscape()};
}

Notice AddNoInternetNotice(Object& canvas) {
  return AddNotice(canvas, "NoInternetPanel", "NO CONNECTION", icons::Wifi, theme::Red,
                   "Videos need the internet.\nConnect and try again.");
}

Notice AddNoAdNotice(Object& canvas) {
  return AddNotice(canvas, "NoAdAvailablePanel", "NO VIDEO", icons::Video, theme::Amber,
                   "No video is ready just now.\nTry again in a moment.");
}

LoadingScreen AddLoading(Object& canvas, std::string_view tip) {
  Object& screen = Scrim(canvas, "LoadingPanel", Rgb(0x24504A));
  screen.SetActive(false);
  screen.Get<Image>()->sprite.bottom = {0.25F, 0.3F, 0.32F, 1};
  // Comes before the glow, the large print and the texts, so that it lies behind them.
  AddTrail(screen);
  Shape(screen, "Glow", At(Center, {0, 70}, {220, 220}), theme::Glow(200),
        {Vec3(theme::Amber), 0.2F});
  Shape(screen, "Print", At(Center, {0, 70}, {170, 170}), art::Footprint(), theme::Amber)
      .object.Add<Pulse>();
  Label(screen, "LOADING", At(Center, {0, -80}, {600, 56}), Title);
  Label(screen, std::string(tip), At(Center, {0, -206}, {800, 70}), Body.Tint(theme::Muted));
  Image& bar = Bar(screen, "Progress", At(Center, {0, -140}, {600, 28}));
  bar.SetFillAmount(0);
  // The bar starts empty, and the caller moves it through this handle.
  return {screen, bar};
}

fern::Button& RewardButton(Ref<Object> parent, std::string_view label, RewardAdType type,
                           const Placement& placement) {
  fern::Button& button = ui::Button(parent, label, ui::Reward, placement);
  // The setter lives on the button itself and notes at the click which reward is wanted. Its
  // handler is added here, ahead of the requests that Connect adds to the same buttons, some of
  // which do not name a reward.
  auto& setter = button.object.Add<SetRewardType>();
  setter.currentRewardAdType = type;
  return button.OnClick(setter, &SetRewardType::SetCurrentRewardAdType);
}

// Call this once for a set of dialogs, since every call adds the click handlers again. The fields
// are filled in before the handlers are made because each handler keeps its own copy of the
// offers, and a field set afterwards would not reach it.
void LevelDialogs::Connect(LevelOffers& offers) const {
  offers.skipLevelBtn = gameOver.skip->object;
  offers.doubleCoinsBtn = complete.doubleCoins->object;
  offers.cashAnim = complete.cashAnim;
  offers.removeAdsPanel = adFree.root;
  offers.noOfAdsLeft = adFree.count;
  offers.successPanel = adFreeStarted.root;
  offers.noInternetPanel = noInternet.root;
  offers.noAdAvailablePanel = noAd.root;
  // The offers are nothing but references to these dialogs, so a copy serves as well.
  complete.doubleCoins->OnClick([offers] { offers.RequestDoubleCoins(); });
  gameOver.skip->OnClick([offers] { offers.RequestSkipLevel(); });
  adFree.watch->OnClick([offers] { offers.ShowRewardedVideoAd(); });
  // The ways out of a level after its end that may show an ad. Restarting from either dialog is
  // not among them.
  for (const auto& leave : {complete.next, complete.menu, gameOver.menu}) {
    leave->OnClick([offers] { offers.showHalvixElseInterAd(); });
  }
}

LevelDialogs AddLevelDialogs(Object& canvas, std::string_view tip) {
  // Evaluated from left to right, so the dialogs are added to the canvas in this order, with the
  // loading screen last. The order must match the fields of LevelDialogs.
  const LevelDialogs dialogs{AddPause(canvas),
                             AddComplete(canvas),
                             AddGameOver(canvas),
                             AddAdFreeOffer(canvas),
                             AddNotice(canvas, "SuccessPanel", "ADS ARE OFF", icons::Check,
                                       theme::Green, "Enjoy the next 24 hours\nwithout ads."),
                             AddNoInternetNotice(canvas),
                             AddNoAdNotice(canvas),
                             AddLoading(canvas, tip)};
  // Captures the offer's handles by value, as the local dialogs are gone by the time of a click.
  // The progress is read at each click, so the count is current when the panel opens.
  dialogs.complete.noAds->OnClick([offer = dialogs.adFree] {
    offer.count->text = rewards::AdFreeProgress();
    offer.root->SetActive(true);
  });
  return dialogs;
}

}  // namespace fern::content
