/*
 * Lays out the on-screen controls on one panel and returns references to the parts that other code
 * reads or changes. AddTouchControls adds the look pad first, so that the stick, the buttons and
 * the switch lie over it and get their own touches. The round controls all start from Disc, which
 * draws the glass and puts a PointerArea on it.
 */
#include "content/screens/play/TouchControls.h"

#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"

namespace fern::content {
namespace {

using namespace ui;

// Fainter than the display, since thumbs know their places and the world should show through.
PointerArea& Disc(Object& panel, std::string_view name, const Placement& placement,
                  Color rim = {1, 1, 1, 0.5F}) {
  const Sprite glass{.radius = Sprite::Round, .border = 2.5F, .borderColor = rim};
  return Shape(panel, name, placement, glass, {Vec3(theme::Glass), 0.42F})
      .object.Add<PointerArea>();
}

PointerArea& Pad(Object& panel, std::string_view name, char32_t icon, Vec2 corner, Vec2 position) {
  PointerArea& pad = Disc(panel, name, Around(corner, position, {84, 84}));
  pad.pressFeedback = true;
  pad.touchMargin = 6;
  // The inset leaves an icon of 84 - 2 * 23 = 38.
  Icon(pad.object, icon, Stretch(23));
  return pad;
}

PointerArea& FirePad(Object& panel) {
  PointerArea& pad =
      Disc(panel, "Fire", Around(BottomRight, {-150, 160}, {156, 156}), theme::Amber);
  pad.pressFeedback = true;
  // The insets nest: in a disc 156 wide the face is 132 and the cartridge 84, which leaves a ring
  // of glass inside the amber rim.
  Shape(pad.object, "Face", Stretch(12), theme::Liquid(), {Vec3(theme::Amber), 0.82F});
  Shape(pad.object, "Icon", Stretch(36), art::Cartridge(), theme::Ink)
      .object.SetLocalRotation(Euler(0, 0, -40));
  return pad;
}

Image& AddLamp(Object& pad) {
  const Sprite glow{.radius = Sprite::Round, .border = 4, .borderColor = theme::Amber};
  Image& lamp = Shape(pad, "Lamp", Stretch(), glow, {Vec3(theme::Amber), 0.6F});
  // The pad already has its icon, which the lamp would cover if it stayed last.
  lamp.object.SetSiblingIndex(0);
  // Only the image is switched off. The object stays active, so enabling the image is enough to
  // light it.
  lamp.SetEnabled(false);
  return lamp;
}

// Needs controls.panel to be set already.
void AddStick(TouchControls& controls) {
  controls.stick = Disc(*controls.panel, "Stick", Around(BottomLeft, {170, 160}, {200, 200}));
  controls.stick->touchMargin = 50;
  for (const float turn : {0, 90, 180, 270}) {
    Object& arm = Node(controls.stick->object, "Way");
    // The whole arm turns, so the one arrow at its top comes out on a different side each time,
    // pointing outwards.
    arm.SetLocalRotation(Euler(0, 0, turn));
    Icon(arm, icons::Up, Around(Top, {0, -24}, {22, 22}), {1, 1, 1, 0.55F});
  }
  // Added after the arrows, so that it passes over them.
  controls.stickKnob = Shape(controls.stick->object, "Knob", Sized(88, 88),
                             theme::Plate(Sprite::Round, 6), {Vec3(theme::Cream), 0.8F})
                           .object;
}

fern::Toggle& AutoFireSwitch(Object& panel) {
  fern::Toggle& toggle = ui::Toggle(panel, "AutoFire", Around(TopRight, {-100, -246}, {84, 40}));
  // Centred 16 above the switch's top edge and 22 high, so it clears the switch by 5.
  Label(toggle.object, "AUTO FIRE", Around(Top, {0, 16}, {140, 22}),
        ui::Heading.Size(18).Outlined());
  return toggle;
}

}  // namespace

TouchControls AddTouchControls(Object& canvas) {
  Object& panel = Node(canvas, "CF2Panel");
  panel.Add<FadingGroup>();
  TouchControls controls;
  controls.panel = panel;
  controls.lookPad = Node(panel, "Lookpad").Add<PointerArea>();
  AddStick(controls);
  // Offsets count from the named corner, with y upwards. This pad's lower edge is at 340 - 42 =
  // 298, above the stick's top at 260.
  controls.sprint = Pad(panel, "Sprint", icons::Sprint, BottomLeft, {80, 340});
  controls.sprintLamp = AddLamp(controls.sprint->object);
  controls.fire = FirePad(panel);
  controls.reload = Pad(panel, "Reload", icons::Reload, BottomRight, {-300, 152});
  controls.zoom = Pad(panel, "Zoom", icons::Target, BottomRight, {-238, 280});
  controls.switchGun = Pad(panel, "Switch", icons::Switch, BottomRight, {-104, 304});
  controls.autoFire = AutoFireSwitch(panel);
  return controls;
}

}  // namespace fern::content
