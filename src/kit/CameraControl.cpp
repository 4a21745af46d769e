/*
 * Eases the camera back to rest while adding bob and fall, and separately holds a requested
 * heading until the next frame hands it to the look.
 */
#include "kit/CameraControl.h"

#include "engine/animation/ClipPlayer.h"
#include "kit/FPSPlayer.h"
#include "kit/ViewBob.h"

namespace fern {
namespace {

constexpr float SettleRate = 9;

}  // namespace

void CameraControl::OnLateFrame() {
  const float delta = time::Delta();
  if (delta <= 0) return;
  if (!player->IsAlive()) fallen = MoveTowards(fallen, 1, delta / 0.8F);
  const float down = SmoothStep(0, 1, fallen);
  const Quat rest = (motions ? motions->object.LocalRotation() : Quat()) * Euler(0, 0, 55 * down);
  // The exponential keeps the settling independent of the frame rate: in 1/60 s a kick loses about
  // 14%.
  object.SetLocalRotation(Slerp(object.LocalRotation(), rest, 1 - std::exp(-SettleRate * delta)));
  const Vec2 bob = player->bob->offset;
  object.SetLocalPosition({bob.x * 0.4F, bob.y - 0.7F * down, 0});
}

void CameraPlacement::Place(Ref<Object> target, float yaw) {
  // Euler x grows downwards: 350 becomes -10, and so a pitch of +10.
  pending = Vec2(yaw, -DeltaAngle(0, target->EulerAngles().x));
}

// Not at once, since the look may not have started yet.
void CameraPlacement::OnFrame() {
  if (pending) placed(pending->x, pending->y);
  pending.reset();
}

}  // namespace fern
