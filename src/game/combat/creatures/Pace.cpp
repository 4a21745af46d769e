/*
 * Measures a creature's speed along its heading and matches its clips to it.
 */
#include "game/combat/creatures/Pace.h"

#include "engine/core/Time.h"

namespace fern {

float PaceOf(Vec3 step, float heading) {
  return std::max(glm::dot(step, Euler(0, heading, 0) * axis::Forward) / time::Delta(), 0.0F);
}

void Pace::OnFrame() {
  if (time::Delta() <= 0) return;
  const Vec3 step = Flat(object.Position() - std::exchange(lastPosition, object.Position()));
  const float pace = PaceOf(step, Heading(object.Forward()));
  // A clip made for 4 metres a second plays at half speed at 2.
  for (const auto& [state, speed] : strides) animation->State(state).speed = pace / speed;
}

}  // namespace fern
