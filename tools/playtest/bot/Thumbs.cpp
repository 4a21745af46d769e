/*
 * Turns wishes such as "turn this far" or "hold fire" into touch events, with a finger of its own
 * for each control. A finger remembers where it is, so asking for what already holds sends no
 * event, and the methods can be called every frame. Looking and walking need one call to land the
 * finger and later ones to move it.
 */
#include "playtest/bot/Thumbs.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/store/Store.h"
#include "engine/ui/Ui.h"
#include "game/shared/Keys.h"
#include "kit/InputControl.h"
#include "playtest/Session.h"

namespace fern::playtest {
namespace {

// The share of the screen's height that a thumb drags before it lifts and starts again.
constexpr float LongestDrag = 0.3F;

Ref<Control> ControlBeside(const Control& lookPad, std::string_view name) {
  // Finds the button by name under the look pad's parent, so it must exist there when Thumbs is
  // made.
  return lookPad.object.Parent()->FindDescendant(name)->Get<Control>();
}

void Hold(Finger& finger, const Control& control, bool held) {
  held ? finger.PutOn(control) : finger.Lift();
}

}  // namespace

void Finger::PutOn(const Control& control) {
  if (IsDown()) return;
  if (const std::optional<Vec2> pixel = ui::TapPoint(control)) PutAt(*pixel);
}

void Finger::PutAt(Vec2 pixel) {
  position = landing = pixel;
  input::Push(events::TouchDown{id, landing});
}

void Finger::MoveTo(Vec2 pixel) {
  if (!IsDown() || pixel == *position) return;
  position = pixel;
  input::Push(events::TouchMove{id, pixel});
}

void Finger::Lift() {
  // A finger that is up sends nothing, so the destructor may follow LetGo without a second event.
  if (IsDown()) input::Push(events::TouchUp{id, *position});
  position.reset();
}

Thumbs::Thumbs(InputControl& controls)
    : controls(controls),
      fireButton(ControlBeside(*controls.lookPad, "Fire")),
      reloadButton(ControlBeside(*controls.lookPad, "Reload")) {}

void Thumbs::Turn(Vec2 degrees) {
  if (!look.IsDown()) return look.PutOn(*controls->lookPad);
  const float dragged = glm::distance(*look.position, look.landing);
  // Lifting uses up this call. The next one lands on the pad again, and turning goes on from the
  // call after that.
  if (dragged > LongestDrag * static_cast<float>(screen::Size().y)) return look.Lift();
  const float perPixel = controls->DegreesPerPixel() * store::GetFloat(keys::Sensitivity);
  if (perPixel <= 0) return;
  const float widest = FastestTurn * static_cast<float>(Session::FrameSeconds);
  // Shortens a turn without changing its direction. With a widest of 3 degrees, one of 12 is
  // scaled by 3 / 12, and one of 2 by 3 / 3, which leaves it alone.
  degrees *= widest / std::max(glm::length(degrees), widest);
  look.MoveTo(*look.position + degrees / perPixel);
}

void Thumbs::Walk(Vec2 push) {
  if (push == Vec2()) return stick.Lift();
  if (!stick.IsDown()) return stick.PutOn(*controls->stick);
  const Vec2 center = ui::RectOf(controls->stick->object).ScreenArea().Center();
  stick.MoveTo(ui::Flipped(center + push * controls->StickReach()));
}

void Thumbs::HoldFire(bool held) { Hold(fire, *fireButton, held); }

void Thumbs::HoldReload(bool held) { Hold(reload, *reloadButton, held); }

void Thumbs::LetGo() {
  for (Finger* finger : {&look, &stick, &fire, &reload}) finger->Lift();
}

}  // namespace fern::playtest
