/*
 * Shows the frame rate on an overlay, turns an object by the pointer, probes or strikes along a
 * line of sight, and logs a trigger contact. The components share no state, so each works without
 * the others. The overlay builds its lines at start and rewrites them once per sampling window.
 * The aim probe runs every frame, while the melee strike waits to be called.
 */
#include "game/menu/DevelopmentAids.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "game/menu/Decorations.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

Text& OverlayLine(Object& canvas, float fromTop, const FPSCounter::Style& style) {
  // The box is a mere 20 by 20; the text still shows in full because it may spill out.
  Text& line = ui::Node(canvas, "Line", ui::At(ui::TopLeft, {20, -fromTop}, {20, 20}))
                   .Add<Text>("", style.fontSize);
  line.color = style.textColor;
  line.align = ui::TopLeft;
  line.overflow = Text::Overflow::Spill;
  return line;
}

}  // namespace

void FPSCounter::OnStart() {
  KeepAcrossLoads(object);
  Object& canvas = ui::NewCanvas("FrameRate", 1000, object);
  fpsDisplay = OverlayLine(canvas, 200, guiStyle);
  MaxFrameRateTxt = OverlayLine(canvas, 250, guiStyle);
  MinFrameRateTxt = OverlayLine(canvas, 300, guiStyle);
}

void FPSCounter::OnFrame() {
  if (TimeCounter < RefreshTime) {
    TimeCounter += time::Delta();
    ++FrameCounter;
    return;
  }
  // Frames of 0.03 s pass a window of 0.1 s after four, which gives 4 / 0.12 = 33.33. The frame
  // that does this sum is not counted itself.
  LastFrameRate = std::exchange(FrameCounter, 0) / std::exchange(TimeCounter, 0);
  MinFrameRate = std::min(MinFrameRate, LastFrameRate);
  MaxFrameRate = std::max(MaxFrameRate, LastFrameRate);
  fpsDisplay->text = fmt::format("FPS: {:.2f}", LastFrameRate);
  MinFrameRateTxt->text = fmt::format("MinFr: {:.0f}", MinFrameRate);
  MaxFrameRateTxt->text = fmt::format("MaxFr: {:.0f}", MaxFrameRate);
}

void RotationTest::OnFrame() {
  input::WishMouseCapture();
  const Vec2 turn = PointerAxes() * sensitivity;
  const Vec3 angles = object.EulerAngles();
  // The signed difference from 0 turns a pitch of 350 into -10, so it can be held against a
  // negative lower limit.
  const float pitch =
      std::clamp(DeltaAngle(0, angles.x - turn.y), rotationLimit.x, rotationLimit.y);
  object.SetRotation(Euler(pitch, angles.y + turn.x, angles.z));
}

void raycastfire::OnFrame() {
  const auto hit = physics::Raycast(object.Position(), object.Forward(), range);
  // On a miss the image keeps the colour of the last hit.
  if (!hit) return;
  log::Debug("{}", hit->object->tag);
  AimImage->color = hit->object->tag == tags::AttackBody ? colors::Red : colors::White;
}

void raycastfire::fireMelee() {
  const float up = Random().Range(-0.1F, 0.1F);
  const float right = Random().Range(-0.1F, 0.1F);
  // Unit length keeps the push at 500 however far the strike is scattered.
  const Vec3 direction = Normalized(object.Rotation() * Vec3(right, up, 1));
  const auto hit = physics::Raycast(object.Position(), direction, 3, mask);
  if (!hit) return;
  if (hit->body) hit->body->AddForceAt(direction * 500.0F, hit->point);
  // Climbing through the parents lets a receiver on a model's root feel a hit on one of its limbs.
  for (Ref<Object> at = hit->collider->object; at; at = at->Parent()) {
    at->Notify([](Component& component) {
      if (auto* receiver = dynamic_cast<Receiver*>(&component)) receiver->Damage(50);
    });
  }
  Spawn(hit->collider->object.tag == "flesh" ? impactblood : impactmelee, hit->point,
        Quat(axis::Up, hit->normal), hit->object);
}

void CheckTrigger::OnTriggerEnter(Collider& other) {
  if (other.object.tag == tags::Tap) log::Debug("Hit Something");
}

}  // namespace fern
