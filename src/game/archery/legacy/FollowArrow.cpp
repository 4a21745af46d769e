/*
 * Eases yaw and height towards the target, holds the horizontal distance fixed, then looks at it.
 */
#include "game/archery/legacy/FollowArrow.h"

#include "engine/core/Time.h"

namespace fern {

void FollowArrow::OnLateFrame() {
  if (!camTarget) return;
  const Vec3 target = camTarget->Position();
  float yaw = object.EulerAngles().y;
  // The clamp stops a long frame from overshooting: 3 * 0.5 would be 1.5.
  yaw += DeltaAngle(yaw, camTarget->EulerAngles().y) * Clamp01(rotationDamping * time::Delta());
  Vec3 position = target - Euler(0, yaw, 0) * axis::Forward * distance;
  position.y = Lerp(object.Position().y, target.y + height, heightDamping * time::Delta());
  object.SetPosition(position);
  object.LookAt(target);
}

}  // namespace fern
