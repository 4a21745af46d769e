/*
 * Turns input into velocity, sweeps the capsule through the solids and puts the object at the
 * resulting feet. OnFrame runs ReadControls, Accelerate and Move in that order, since each uses
 * what the one before has set, and `grounded` carries over from Move to the next frame's
 * Accelerate. A position that differs from `lastPosition` means that other code has moved the
 * object, and SettleOnGround then starts the walker afresh there.
 */
#include "kit/Walker.h"

#include "engine/physics/Physics.h"

namespace fern {
namespace {

constexpr float Gravity = 16;
constexpr float GroundAcceleration = 40;
constexpr float AirAcceleration = 8;
constexpr float CrouchedEyeHeight = 1.05F;
// No map has a drop this deep, so the walker has slipped out of the world.
constexpr float LongestFall = 60;

}  // namespace

void Walker::OnPhysicsStep() {
  if (checkForReload) checkForReload();
}

void Walker::OnFrame() {
  const float delta = time::Delta();
  if (!lastPosition || Distance(*lastPosition, object.Position()) > 1e-3F) SettleOnGround();
  ReadControls();
  if (delta <= 0) return;
  Accelerate(delta);
  if (!grounded || velocity != Vec3()) Move(delta);
  const float eyes = crouched || prone ? CrouchedEyeHeight : EyeHeight;
  view->SetLocalPosition({0, MoveTowards(view->LocalPosition().y, eyes, 4 * delta), 0});
}

void Walker::ReadControls() {
  const bool wasMoving = moving;
  moveInput = controls->Move();
  moving = moveInput != Vec2();
  controls->Switch(Action::Sprint, sprintWanted);
  controls->Switch(Action::Crouch, crouched);
  // A sprint that was tapped on lasts until the thumb leaves the stick.
  if (wasMoving && !moving && !controls->Held(Action::Sprint)) sprintWanted = false;
  if (controls->Pressed(Action::Reload) && !sprintReload) sprintWanted = false;
  sprintActive = sprintWanted && (forwardSprintOnly ? moveInput.y > 0.3F : moving);
}

void Walker::Accelerate(float delta) {
  const float speed = crouched || prone ? crouchSpeed : CanRun() ? sprintSpeed : walkSpeed;
  const Vec3 wanted =
      Euler(0, view->EulerAngles().y, 0) * Vec3(moveInput.x, 0, moveInput.y) * speed;
  const float acceleration = grounded ? GroundAcceleration : AirAcceleration;
  float rise = grounded ? 0 : velocity.y - Gravity * delta;
  if (grounded && !crouched && controls->Pressed(Action::Jump)) {
    rise = jumpSpeed;
    jumping = true;
    grounded = false;
  }
  // Only the flat part eases towards the wanted velocity; the rise is added apart. From rest, a
  // walk at 4.5 is reached in about 0.11 s on the ground and 0.56 s in the air.
  velocity = MoveTowards(Flat(velocity), wanted, acceleration * delta) + axis::Up * rise;
}

void Walker::Move(float delta) {
  const Vec3 toCenter = axis::Up * (Body.height / 2);
  // Pressing down keeps the feet on a slope that falls away.
  const Vec3 press = grounded ? -axis::Up * (Speed() * delta + 0.02F) : Vec3();
  const Vec3 from = object.Position();
  const physics::Slide slide = physics::MoveAndSlide(
      Body, from + toCenter, velocity * delta + press, CastFilter::Solids(ground, object));
  Vec3 feet = slide.center - toCenter;
  // A rising walker may still touch the floor in the first frame of a jump. Counting that as
  // grounded would zero its rise and end the jump at once.
  grounded = slide.grounded && velocity.y <= 0;
  if (grounded || (slide.hitCeiling && velocity.y > 0)) velocity.y = 0;
  jumping &= !grounded;
  fallingDistance = grounded ? 0 : fallingDistance + std::max(from.y - feet.y, 0.0F);
  if (grounded) lastFoothold = feet;
  if (fallingDistance > LongestFall) {
    feet = lastFoothold;
    velocity = {};
    fallingDistance = 0;
  }
  object.SetPosition(feet);
  lastPosition = object.Position();
}

// A start point may lie a little under the ground, or over it.
void Walker::SettleOnGround() {
  // The ray starts 2 m above the feet and is 4 m long, so it finds ground up to 2 m above or below
  // them.
  const auto hit = physics::Raycast(object.Position() + axis::Up * 2.0F, -axis::Up, 4,
                                    CastFilter::Solids(ground, object));
  if (hit) object.SetPosition(hit->point);
  lastPosition = lastFoothold = object.Position();
  velocity = {};
  fallingDistance = 0;
  // Makes OnFrame call Move even at zero velocity, and the sweep then decides whether there is
  // footing.
  grounded = false;
}

}  // namespace fern
