/*
 * Advances the clocks once a frame, then hands out the game time gathered as fixed physics steps.
 * NextPhysicsStep is to be called until it returns false, which puts `delta` back to the frame's
 * own.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <ctime>

namespace fern {

void Clock::BeginFrame(double seconds, bool held) {
  ++frame;
  // Takes the uncapped time, even while held, since Calendar counts by it.
  uptime += seconds;
  const double counted = std::min<double>(seconds, time::LongestFrame);
  const double scaled = held ? 0 : counted * scale;
  realDelta = static_cast<float>(counted);
  delta = frameDelta = static_cast<float>(scaled);
  smoothRealDelta += (realDelta - smoothRealDelta) * 0.2F;
  smoothDelta = held ? 0 : smoothRealDelta * scale;
  if (!held) realNow += counted;
  now += scaled;
  physicsDue += scaled;
}

bool Clock::NextPhysicsStep() {
  const bool due = scale > 0 && physicsDue >= time::PhysicsStep;
  // With 0.05 due, two steps run and about 0.01 is carried over.
  if (due) physicsDue -= time::PhysicsStep;
  delta = due ? time::PhysicsStep : frameDelta;
  return due;
}

int64_t time::Calendar() {
  const Clock& clock = Clock::Get();
  return clock.startDate ? *clock.startDate + static_cast<int64_t>(clock.uptime)
                         : std::time(nullptr);
}

}  // namespace fern
