#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"

namespace fern {

// One channel of sound pressure, in -1..1.
struct Samples {
  static constexpr bool PresentationOnly = true;

  int rate = 44100;
  std::vector<float> values;
};

// A cheap value. Its length is known without its samples, so the rules never wait for them.
struct AudioClip {
  // In seconds, at pitch 1.
  float length = 0;
  Asset<Samples> samples;

  explicit operator bool() const { return static_cast<bool>(samples); }
  bool operator==(const AudioClip&) const = default;
};

}  // namespace fern
