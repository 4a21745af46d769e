#pragma once

#include <cstdint>

#include "engine/core/Current.h"
#include "engine/core/Math.h"

namespace fern {

// A small generator that gives the same numbers everywhere. Art, sound and anything else that runs
// only when there is a window keeps one of its own, so that drawing never changes a run.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : state(seed) {}

  uint32_t Next() {
    uint64_t z = state += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }

  // In 0..1.
  float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From `min` up to, but not including, `end`; `min` when that leaves nothing.
  int Int(int min, int end) {
    return end > min ? min + static_cast<int>(Next() % static_cast<uint32_t>(end - min)) : min;
  }
  int Index(size_t count) { return Int(0, static_cast<int>(count)); }
  bool Chance(float probability) { return Value() < probability; }

  Vec3 InsideUnitSphere() {
    for (;;) {
      const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
      if (glm::dot(point, point) <= 1) return point;
    }
  }

 private:
  uint64_t state;
};

class GameRandom : public Current<GameRandom>, public Rng {
 public:
  explicit GameRandom(uint64_t seed) : Rng(seed) {}
};

// The rules' one source of chance, seeded by whoever starts the engine.
inline Rng& Random() { return GameRandom::Get(); }

}  // namespace fern
