#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace fern {

// A headless engine on a clock of 60 frames a second. A test fails if the engine caught a failure
// that it did not announce in `expectedFailures`.
class Stage {
 public:
  explicit Stage(EngineOptions options = {}) : engine(std::move(options)) {}
  ~Stage() { EXPECT_EQ(failures::Count(), expectedFailures); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
  }
  void Pass(double realSeconds) { Frames(static_cast<int>(std::lround(realSeconds * 60))); }
  // Whether the condition came true in time.
  bool PassUntil(const std::function<bool()>& condition, double realSeconds = 10) {
    for (int i = 0; i < realSeconds * 60 && !condition(); ++i) Frames();
    return condition();
  }

  Engine engine;
  int expectedFailures = 0;
};

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3F) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                        expected.x, expected.y, expected.z);
}

}  // namespace fern
