/*
 * Draws each shot as a line segment that runs along its ray. Emit takes over a flight whose
 * renderer is disabled, or adds one, and OnLateFrame advances the enabled ones. The renderer's
 * enabled flag alone marks a flight as busy.
 */
#include "kit/Tracers.h"

#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace fern {
namespace {

constexpr float Speed = 170;
constexpr float LongestReach = 90;

}  // namespace

void Tracers::Emit(Vec3 from, Vec3 direction, float length, float swimLength, bool underwater) {
  auto idle = std::ranges::find_if(flights, [](const Flight& f) { return !f.line->Enabled(); });
  if (idle == flights.end()) {
    idle = flights.emplace(flights.end());
    idle->line = Spawn(streak).Get<LineRenderer>();
  }
  const auto hit = physics::Raycast(from, direction, LongestReach, obstacles);
  *idle = {idle->line,
           {from, Normalized(direction)},
           underwater ? swimLength : length,
           hit ? hit->distance : LongestReach};
  idle->line->SetEnabled(true);
}

void Tracers::OnLateFrame() {
  for (Flight& flight : flights) {
    if (!flight.line->Enabled()) continue;
    flight.flown += Speed * time::Delta();
    const float tail = std::max(flight.flown - flight.length, 0.0F);
    flight.line->points = {flight.path.At(tail),
                           flight.path.At(std::min(flight.flown, flight.reach))};
    // The head stops at `reach` while the tail catches up: with a length of 5 and a reach of 90,
    // the streak goes out once `flown` is 95.
    flight.line->SetEnabled(tail < flight.reach);
  }
}

}  // namespace fern
