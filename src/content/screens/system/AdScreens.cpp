/*
 * Draws the screens of the built-in ad clients: a banner, a rectangle, full-screen posters and a
 * consent form. DressHouseScreens only stores a name and a building function for each, and the
 * function later builds the screen under the root it is given. Frame and Poster supply the canvas
 * and the backdrop for the ads. Screens with buttons also put a HouseScreen on the root, and the
 * buttons report to its Close or Answer.
 */
#include "content/screens/system/AdScreens.h"

#include "content/art/interface/Icons.h"
#include "content/art/interface/Widgets.h"

namespace fern::content {
namespace {

// The higher order lies on top, so a full-screen ad or the consent form covers the banner and the
// rectangle.
constexpr int BannerOrder = 900;
constexpr int FullScreenOrder = 1000;
constexpr float VideoSeconds = 5;

struct Pitch {
  char32_t icon;
  const char* headline;
  const char* text;
  unsigned color;
};

constexpr Pitch Hunting{icons::Paw, "EIGHT GIANTS TO HUNT",
                        "Head shots pay double. Track them all through the jungle.", 0x2F7A48};
constexpr Pitch Survival{icons::Fire, "SURVIVE THE VOLCANO",
                         "Raptors leap and fire-breathers close in. How long can you last?",
                         0xA8432A};
constexpr Pitch Archery{icons::Tower, "HOLD THE TOWER",
                        "Three paths and one bow, with arrows of fire and ice.", 0x2C6C96};
constexpr Pitch Shop{icons::Cart, "EIGHTEEN GUNS",
                     "Every level pays coins. Spend them on something with a scope.", 0x6A4C9C};

// The offset counts from the corner and has to point inwards: negative x from the right, negative
// y from the top.
void AdMark(Object& parent, Vec2 corner, Vec2 offset) {
  Image& mark = ui::Shape(parent, "AdMark", ui::At(corner, offset, {28, 18}), Sprite::Rounded(5),
                          theme::Amber);
  ui::Label(mark.object, "Ad", ui::Stretch(), ui::Caption.Size(13).Tint(theme::Ink));
}

Object& Frame(Object& root, Vec2 size, const Pitch& pitch) {
  Object& canvas = ui::NewCanvas("Canvas", BannerOrder, root);
  Image& frame =
      ui::Shape(canvas, "Frame", ui::Sized(size.x, size.y), theme::Plate(10), Rgb(pitch.color));
  // Touches on the ad stop here instead of reaching the game below. The canvas has nothing else on
  // it, so the rest of the screen still plays.
  frame.blocksTouches = true;
  AdMark(frame.object, ui::TopRight, {-6, -6});
  return frame.object;
}

// Ring and icon are scaled from sizeDelta, which is the real width only when the placement has a
// fixed size, so a stretched one will not do. At 96 wide the ring is 3 thick and the icon is 96 -
// 2 * 24 = 48.
void Emblem(Object& parent, const Pitch& pitch, const Placement& placement) {
  Image& disc = ui::Shape(parent, "Emblem", placement, Sprite::Circle(), Rgb(0, 0.25F));
  ui::Shape(disc.object, "Ring", ui::Stretch(), Sprite::Rim(placement.sizeDelta.x / 32),
            theme::Amber);
  ui::Icon(disc.object, pitch.icon, ui::Stretch(placement.sizeDelta.x / 4));
}

// The banner and the rectangle show in every mode, over play and its panels, so they point at the
// shop rather than at a mode the player may be playing already.
void Banner(Object& root) {
  Object& frame = Frame(root, {320, 50}, Shop);
  ui::Icon(frame, Shop.icon, ui::At(ui::Left, {14, 0}, {28, 28}));
  // Ends at 54 + 224 = 278, short of the ad mark, which starts at 320 - 6 - 28 = 286.
  ui::Label(frame, Shop.headline, ui::At(ui::Left, {54, 8}, {224, 24}),
            ui::Heading.Size(20).Align(ui::Left));
  ui::Label(frame, "Spend your coins in the gun shop", ui::At(ui::Left, {54, -12}, {224, 18}),
            ui::Body.Size(15).Align(ui::Left));
}

void MediumRectangle(Object& root) {
  Object& frame = Frame(root, {300, 250}, Shop);
  // Counted from the top, the emblem takes 24 to 120, the headline 132 to 164 and the text 166 to
  // 232, out of 250.
  Emblem(frame, Shop, ui::At(ui::Top, {0, -24}, {96, 96}));
  ui::Label(frame, Shop.headline, ui::At(ui::Top, {0, -132}, {270, 32}), ui::Heading.Size(24));
  ui::Label(frame, Shop.text, ui::At(ui::Top, {0, -166}, {260, 66}), ui::Body.Size(19));
}

Object& Poster(Object& root, const Pitch& pitch) {
  Object& canvas = ui::NewCanvas("Canvas", FullScreenOrder, root);
  Image& poster = ui::Shape(canvas, "Poster", ui::Stretch(), {.bottom = {0.2F, 0.2F, 0.25F, 1}},
                            Rgb(pitch.color));
  // The poster fills the screen, so nothing beneath it can be pressed while it shows.
  poster.blocksTouches = true;
  // On the left, because CloseButton takes the top right corner.
  AdMark(poster.object, ui::TopLeft, {theme::Margin, -theme::Margin});
  Emblem(poster.object, pitch, ui::At(ui::Center, {0, 140}, {220, 220}));
  ui::Label(poster.object, pitch.headline, ui::At(ui::Center, {0, -40}, {1000, 90}),
            ui::Title.Size(72));
  ui::Label(poster.object, pitch.text, ui::At(ui::Center, {0, -120}, {900, 70}), ui::Body.Size(30));
  return poster.object;
}

void CloseButton(Object& parent, HouseScreen& screen, std::string_view name, ui::ButtonKind kind) {
  ui::IconButton(parent, name, icons::Close, ui::At(ui::TopRight, Vec2(-theme::Margin), {72, 72}),
                 kind)
      .OnClick(screen, &HouseScreen::Close)
      .OnEscape();
}

Template Interstitial(const char* name, const Pitch& pitch) {
  // The pitch is captured by value, since the function is kept and runs after this call has
  // returned. The poster and the HouseScreen may be made in either order, as neither needs the
  // other.
  return {name, [pitch](Object& root) {
            CloseButton(Poster(root, pitch), root.Add<HouseScreen>(), "CloseAd", ui::Secondary);
          }};
}

// What depends on the time left is split between two nodes, Running and Watched, so that each set
// can be shown or hidden as a whole. HouseScreen gets both, along with the countdown and the bar.
void RewardedVideo(Object& root) {
  Object& poster = Poster(root, Archery);
  auto& screen = root.Add<HouseScreen>();
  // Interstitial sets no time, so this is the one screen here that gives HouseScreen a length to
  // run.
  screen.seconds = VideoSeconds;

  Object& running = ui::Node(poster, "Running");
  screen.whileRunning = running;
  screen.countdown = ui::Label(running, "", ui::At(ui::Bottom, {0, 96}, {400, 40}));
  screen.progress = ui::Bar(running, "Progress", ui::At(ui::Bottom, {0, 68}, {520, 18}));
  CloseButton(running, screen, "SkipAd", ui::Glass);

  Object& watched = ui::Node(poster, "Watched");
  screen.onceWatched = watched;
  // This button and both crosses call the same Close, which is not told which of them was pressed.
  ui::Button(watched, "COLLECT REWARD", ui::Primary, ui::At(ui::Bottom, {0, 60}, {420, 80}),
             icons::Gift)
      .OnClick(screen, &HouseScreen::Close);
  CloseButton(watched, screen, "CloseAd", ui::Secondary);
}

// Adds no cross and binds no Escape, unlike the full-screen ads: the ways out it offers are the
// two answers.
void ConsentDialog(Object& root) {
  auto& screen = root.Add<HouseScreen>();
  const ui::DialogParts dialog =
      ui::Dialog(ui::NewCanvas("Canvas", FullScreenOrder, root), "Consent", "YOUR PRIVACY", 620);
  dialog.AddEmblem(icons::Shield);
  dialog.AddText(
      "Fernfall is free because it shows ads. May they be chosen to suit you? "
      "The game is the same either way.",
      3);
  ui::Button(dialog.body, "I AGREE", ui::Primary).OnClick(screen, &HouseScreen::Answer, true);
  ui::Button(dialog.body, "NO, THANKS").OnClick(screen, &HouseScreen::Answer, false);
  // Dialogs start hidden, and this one has to show as soon as it is built.
  dialog.root->SetActive(true);
}

}  // namespace

void DressHouseScreens(HouseScreens& screens) {
  screens.banner = {"BannerAd", Banner};
  screens.mediumRectangle = {"MediumRectangleAd", MediumRectangle};
  screens.interstitial = Interstitial("InterstitialAd", Hunting);
  screens.appOpen = Interstitial("AppOpenAd", Survival);
  screens.rewarded = {"RewardedAd", RewardedVideo};
  screens.consentForm = {"ConsentForm", ConsentDialog};
}

}  // namespace fern::content
