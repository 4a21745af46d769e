#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Current.h"

namespace fern {

// The clocks of one run, advanced by the engine. The game reads them through `time::`.
class Clock : public Current<Clock> {
 public:
  // With a start date the calendar follows the simulated clock; without, the system's.
  explicit Clock(std::optional<int64_t> startDate) : startDate(startDate) {}

  // While the game is held only the calendar moves on.
  void BeginFrame(double seconds, bool held);
  // Whether another physics step is due this frame; until the answer is no, `delta` is the step.
  bool NextPhysicsStep();
  // Game time since the last physics step.
  float SincePhysicsStep() const { return static_cast<float>(physicsDue); }

  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  float smoothDelta = 0;
  double now = 0;
  double realNow = 0;
  double sceneStart = 0;
  double uptime = 0;
  int64_t frame = 0;
  std::optional<int64_t> startDate;

 private:
  float frameDelta = 0;
  float smoothRealDelta = 1.0F / 60;
  double physicsDue = 0;
};

namespace time {

inline constexpr float PhysicsStep = 0.02F;
inline constexpr float LongestFrame = 0.1F;

// Game time: scaled, and standing still at scale 0.
inline float Delta() { return Clock::Get().delta; }
inline float SmoothDelta() { return Clock::Get().smoothDelta; }
inline float Now() { return static_cast<float>(Clock::Get().now); }
inline float SinceSceneLoad() {
  return static_cast<float>(Clock::Get().now - Clock::Get().sceneStart);
}

inline float RealDelta() { return Clock::Get().realDelta; }
// Also the audio clock.
inline double RealNow() { return Clock::Get().realNow; }
inline int64_t Frame() { return Clock::Get().frame; }

// A new scale counts from the next frame, and survives scene loads.
inline float Scale() { return Clock::Get().scale; }
inline void SetScale(float scale) { Clock::Get().scale = scale > 0 ? scale : 0; }

// The date, in seconds since 1970.
int64_t Calendar();

}  // namespace time
}  // namespace fern
