/*
 * Moves a spent case by simple integration, from the push that Throw gives it until its time runs
 * out and it switches its own object off.
 */
#include "kit/Shell.h"

#include "engine/physics/Physics.h"

namespace fern {

void Shell::Throw(Vec3 impulse, float rotateUp, float rotateSide, float duration) {
  velocity = impulse / mass;
  spin = Vec3(rotateUp, rotateSide, 0) * 3600.0F * Random().Range(0.6F, 1.2F);
  lifeLeft = duration;
}

void Shell::OnFrame() {
  const float delta = time::Delta();
  lifeLeft -= delta;
  if (lifeLeft <= 0) return object.SetActive(false);
  velocity += physics::Gravity * delta;
  object.SetPosition(object.Position() + velocity * delta);
  object.Rotate(spin * delta);
}

}  // namespace fern
