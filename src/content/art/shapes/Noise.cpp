/*
 * Makes noise by hashing whole-number lattice points to fixed values and blending smoothly between
 * them. Slice blends the four corners of a square, and the 3D Noise blends two slices. Fractal and
 * Ridged sum such layers through Layered. Nothing is stored, so the same point gives the same
 * value each time.
 */
#include "content/art/shapes/Noise.h"

#include <cstdint>

namespace fern::shapes {
namespace {

// The top 24 bits of the hash, which a float holds exactly, are scaled to run from -1 to just
// under 1. Unsigned arithmetic lets negative coordinates wrap.
float Lattice(int x, int y, int z) {
  uint32_t hash = static_cast<uint32_t>(x) * 0x8DA6B343U + static_cast<uint32_t>(y) * 0xD8163841U +
                  static_cast<uint32_t>(z) * 0xCB1AB31FU;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6DU;
  hash = (hash ^ (hash >> 12)) * 0x297A2D39U;
  return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

// Flat at 0 and 1, so that neighbouring cells meet without a visible edge.
float Eased(float t) { return t * t * (3 - 2 * t); }

float Slice(Vec2 point, int z) {
  // Floor, not truncation, keeps the fraction in 0..1 below zero: -0.3 has corner -1 and fraction
  // 0.7.
  const Vec2 corner = glm::floor(point);
  const glm::ivec2 at(corner);
  const float across = Eased(point.x - corner.x);
  return glm::mix(glm::mix(Lattice(at.x, at.y, z), Lattice(at.x + 1, at.y, z), across),
                  glm::mix(Lattice(at.x, at.y + 1, z), Lattice(at.x + 1, at.y + 1, z), across),
                  Eased(point.y - corner.y));
}

// Each layer is also turned, so that the lattice's axes do not show.
Vec2 Finer(Vec2 p) { return Vec2(1.6F * p.x - 1.2F * p.y, 1.2F * p.x + 1.6F * p.y) + 17.3F; }
Vec3 Finer(Vec3 p) { return {2 * p.z + 5.7F, Finer(Vec2(p))}; }

// Dividing by the total weight keeps the layer's own range: four octaves weigh 1 + 0.5 + 0.25 +
// 0.125 = 1.875. `octaves` must be at least 1, or this is 0 / 0.
template <class Point, class Layer>
float Layered(Point point, int octaves, Layer layer) {
  float sum = 0;
  float total = 0;
  for (float weight = 1; octaves-- > 0; weight /= 2, point = Finer(point)) {
    sum += weight * layer(point);
    total += weight;
  }
  return sum / total;
}

}  // namespace

float Noise(Vec2 point) { return Slice(point, 0); }

float Noise(Vec3 point) {
  const float below = std::floor(point.z);
  const int z = static_cast<int>(below);
  return glm::mix(Slice(point, z), Slice(point, z + 1), Eased(point.z - below));
}

float Fractal(Vec2 point, int octaves) {
  return Layered(point, octaves, [](Vec2 at) { return Noise(at); });
}

float Fractal(Vec3 point, int octaves) {
  return Layered(point, octaves, [](Vec3 at) { return Noise(at); });
}

float Ridged(Vec2 point, int octaves) {
  return Layered(point, octaves, [](Vec2 at) {
    // Highest where the noise crosses zero, and squared to narrow the crest: noise of 0.5 gives
    // 0.25.
    const float crest = 1 - std::abs(Noise(at));
    return crest * crest;
  });
}

}  // namespace fern::shapes
