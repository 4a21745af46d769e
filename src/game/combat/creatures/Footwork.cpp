#include "game/combat/creatures/Footwork.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/combat/creatures/Pace.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern {
namespace {

// Slower than this, in metres a second, counts as standing.
constexpr float Crawl = 1;
// Degrees a second.
constexpr float TurnRate = 540;

}  // namespace

void Footwork::HoldStill(float seconds) { stillUntil = time::Now() + seconds; }

void Footwork::OnStart() {
  player = FindWithTag(tags::Player);
  lastPosition = object.Position();
  heading = Heading(object.Forward());
}

void Footwork::OnFrame() {
  if (time::Delta() <= 0 || animator->IsIn("Death")) return;
  if (object.Position() != lastPosition) object.SetPosition(Foothold(object.Position()));
  const Vec3 step = Flat(object.Position() - std::exchange(lastPosition, object.Position()));
  const float speed = Length(step) / time::Delta();
  const bool moving = speed > Crawl;
  animator->SetBool(Moving, moving);
  // Stopped dead, its stride stops with it as it fades into whatever it does next.
  animator->State(gait).speed = PaceOf(step, heading) / gaitSpeed;
  if (time::Now() < stillUntil) {
    // It keeps its heading.
  } else if (moving) {
    Follow(step);
  } else {
    TurnTowards(player->Position() - object.Position(), TurnRate * time::Delta());
  }
  object.SetRotation(Euler(0, heading, 0));
}

void Footwork::OnLateFrame() {
  for (const std::string& pulse : pulses) animator->SetBool(pulse, false);
}

Vec3 Footwork::Foothold(Vec3 wanted) const {
  const Vec3 fromPlayer = Flat(wanted - player->Position());
  if (Length(fromPlayer) < standOff) wanted += Normalized(fromPlayer) * standOff - fromPlayer;
  const auto ground = physics::Raycast(wanted + axis::Up, -axis::Up, 4, layers::Solid);
  return ground ? ground->point : wanted;
}

void Footwork::Follow(Vec3 step) {
  // The farther the way it goes is from the way it faces, the faster it swings round, up to a
  // right angle.
  const float across = std::min(std::abs(DeltaAngle(heading, Heading(step))), 90.0F);
  const float swing = feetBehind > 0
                          ? glm::degrees(Length(step) * std::sin(glm::radians(across)) / feetBehind)
                          : INFINITY;
  TurnTowards(step, std::min(swing, TurnRate * time::Delta()));
}

void Footwork::TurnTowards(Vec3 direction, float mostDegrees) {
  heading += MoveTowards(0.0F, DeltaAngle(heading, Heading(direction)), mostDegrees);
}

}  // namespace fern
