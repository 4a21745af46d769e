/*
 * Builds the parts of the heads-up display that is seen during play and returns handles through
 * which the game updates them. The parts are placed independently but share the minimap's size and
 * the health bar's width, so that neighbours stay clear of each other. Hit pop-ups are made in
 * advance as a pool of slots, each with an animation that puts its slot back to rest when it ends.
 */
#include "content/screens/play/Hud.h"

#include "content/art/interface/Emblems.h"
#include "engine/animation/Animator.h"

namespace fern::content {
namespace {

using namespace ui;

// The pause button's place depends on this too.
constexpr float MinimapSize = 168;
// The level badge and the ammo display are placed from the bar's ends, so they move along with
// this.
constexpr float HealthWidth = 320;
// More than the creatures of the longest hunt.
constexpr int HitSlotCount = 32;

// Pops from half size to 1.25 and settles at 1 by 0.22 seconds, then fades from 0.5 to 0.78. The
// End event comes at 0.79, once nothing can be seen and still inside the 0.8 second clip.
Asset<Clip> PopUpClip() {
  return Asset<Clip>("interface/hit", [] {
    Clip clip;
    clip.length = 0.8F;
    clip.wrap = Wrap::Hold;
    return clip.Scale("", {{0, Vec3(0.5F)}, {0.1F, Vec3(1.25F)}, {0.22F, Vec3(1)}})
        .Value("alpha", {{0.5F, 1}, {0.78F, 0}})
        .At(0.79F, "End");
  });
}

// Works for an Image as well as a Text, since it only needs the Graphic. The graphic and the
// animator both start off, and whoever uses the slot has to switch on both.
void MakeSlot(Graphic& graphic) {
  Object& slot = graphic.object;
  slot.SetActive(false);
  graphic.SetEnabled(false);
  const Ref group = slot.Add<FadingGroup>();
  const Ref animator = slot.Add<Animator>();
  animator->SetEnabled(false);
  animator->AddState("PopUp", PopUpClip());
  animator->Drive("alpha", [group](float alpha) { group->alpha = alpha; });
  // Rewinds before switching off, so that the next use starts from the first frame. The slot's
  // object stays active.
  animator->On("End", [animator, shown = Ref(graphic)] {
    shown->SetEnabled(false);
    animator->Restart();
    animator->SetEnabled(false);
  });
}

void AddReticle(Object& scope, float radius) {
  // An arm is a node without size at the centre, and its parts reach out to the right from there.
  // Turning the node makes the four directions.
  for (const float turn : {0, 90, 180, 270}) {
    Object& arm = Node(scope, "Arm", Sized(0, 0));
    arm.SetLocalRotation(Euler(0, 0, turn));
    Shape(arm, "Hair", At(Left, {0, 0}, {radius, 1.5F}), {}, colors::Black);
    // Runs from 0.6 to 1.1 of the radius. The end beyond the lens is hidden by the tube, which
    // AddScope draws later.
    Shape(arm, "Post", At(Left, {radius * 0.6F, 0}, {radius / 2, 8}), Sprite::Circle(),
          colors::Black);
    for (const float at : {0.12F, 0.24F, 0.36F, 0.48F}) {
      Shape(arm, "Dot", Around(Left, {radius * at, 0}, {6, 6}), Sprite::Circle(), colors::Black);
    }
  }
  Shape(scope, "Aim", Sized(6, 6), Sprite::Circle(), theme::Red);
}

}  // namespace

StatusBar AddStatusBar(Object& parent, char32_t healthIcon) {
  StatusBar bar;
  // With the timer reaching 98 from the middle and the side chips starting at 192 - 82 = 110, the
  // gaps are 12.
  bar.kills = Chip(parent, "Kills", icons::Target, "0 / 0", Around(Top, {-192, -42}, {164, 46}),
                   theme::Red);
  bar.timer =
      Chip(parent, "Timer", icons::Clock, "0 : 0", Around(Top, {0, -42}, {196, 56}), theme::Cream);
  bar.score = CoinChip(parent, "Score", "0", Around(Top, {192, -42}, {164, 46}));

  bar.health = Gauge(parent, "Health", Around(Bottom, {0, 40}, {HealthWidth, 26}), 100);
  const Placement leftEnd = Around(Left, {-14, 0}, {46, 46});
  Image& disc =
      Shape(bar.health->object, "Mark", leftEnd, theme::Plate(Sprite::Round), theme::Panel);
  Icon(disc.object, healthIcon, Stretch(11), theme::Red);
  return bar;
}

fern::Button& AddPauseButton(Object& parent) {
  // From the right edge: a gap, the minimap, another gap, then the button.
  const Placement place = At(TopRight, {-MinimapSize - 2 * theme::Gap, -12}, {64, 64});
  return IconButton(parent, "Pause", icons::Pause, place, Glass).OnEscape();
}

Object& AddMinimapFrame(Object& parent) {
  Sprite dial = theme::Plate(Sprite::Round);
  dial.border = 3;
  dial.borderColor = {Vec3(theme::Cream), 0.55F};
  const Placement place = At(TopRight, {-theme::Gap, -12}, Vec2(MinimapSize));
  Object& map = Shape(parent, "Minimap", place, dial, theme::Glass).object;
  // Insets on each side, so the rings are about 0.66 and 0.34 of the dial across.
  for (const float share : {0.17F, 0.33F}) {
    Shape(map, "Ring", Stretch(MinimapSize * share), Sprite::Rim(1.5F), {1, 1, 1, 0.14F});
  }
  Image& view = Shape(map, "View", Stretch(3), Sprite::Circle(), {1, 1, 1, 0.13F});
  view.fill = Image::Fill::Radial;
  // A quarter is a wedge of 90 degrees, and the turn by half of that puts its middle on an axis of
  // the dial.
  view.SetFillAmount(0.25F);
  view.object.SetLocalRotation(Euler(0, 0, 45));
  Shape(map, "Player", Sized(11, 11), Sprite::Circle(), theme::Cream);
  return map;
}

LevelBadge AddLevelBadge(Object& parent) {
  const Placement place = Around(Bottom, {-HealthWidth / 2 - 84, 60}, {76, 76});
  Image& picture = Photo(parent, "Badge", place, art::Badge(0));
  return {picture, Label(picture.object, "", Around(Bottom, {0, -6}, {90, 24}),
                         ui::Heading.Size(22).Outlined())};
}

AmmoDisplay AddAmmoDisplay(Object& parent) {
  // The chip starts at 260 - 84 = 176 from the middle, 16 past the end of the health bar.
  const Placement place = At(Bottom, {HealthWidth / 2 + 100, 15}, {168, 50});
  Object& chip = Shape(parent, "Ammo", place, theme::Plate(Sprite::Round), theme::Glass).object;
  Shape(chip, "Icon", Around(Left, {26, 0}, {32, 32}), art::Cartridge(), theme::Amber);
  return {Label(chip, "0", At(Left, {38, 0}, {50, 40}), ui::Heading.Size(32).Align(Right)),
          Label(chip, "/ 0", At(Left, {94, 0}, {64, 40}), Caption.Size(22).Align(Left))};
}

HitSlots AddHitSlots(Object& parent) {
  const HitSlots handles{Node(parent, "ShotTextHandle", At(Center, {130, 100}, {84, 84})),
                         Node(parent, "ScoreTextHandle", At(Center, {226, 100}, {110, 60}))};
  // Slot i under one handle belongs with slot i under the other, so both get the same number.
  for (int i = 0; i < HitSlotCount; ++i) {
    MakeSlot(Shape(handles.shots, "Shot", Stretch(), art::BodyShotMark()));
    MakeSlot(Label(handles.scores, "", Stretch(), Title.Outlined()));
  }
  return handles;
}

Image& AddHurtFlash(Object& canvas, std::string_view name, float alpha) {
  // Reaches 130 past every edge, which pushes the outermost part of the vignette off the screen.
  return Shape(canvas, name, Stretch(-130), art::Vignette(), Rgb(0xA80A06, alpha));
}

Object& AddScope(Object& parent) {
  constexpr float Radius = 340;
  // Reaches the corners of the widest screen.
  constexpr float Tube = 1600;
  Object& scope = Node(parent, "Scope");
  scope.SetActive(false);
  Shape(scope, "Lens", Sized(2 * Radius, 2 * Radius), art::Vignette(), colors::Black);
  AddReticle(scope, Radius);
  // The rim is 1264 thick on a radius of 1600, so its hole has a radius of 336. The 4 of overlap
  // with the lens leaves no seam, and the bevel, from 334 to 346, covers the join.
  Shape(scope, "Tube", Sized(2 * Tube, 2 * Tube), Sprite::Rim(Tube - Radius + 4), colors::Black);
  Shape(scope, "Bevel", Sized(2 * Radius + 12, 2 * Radius + 12), Sprite::Rim(12), Rgb(0x1A1E20));
  return scope;
}

}  // namespace fern::content
