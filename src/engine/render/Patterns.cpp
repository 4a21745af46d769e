/*
 * Computes the pictures from seeded noise, so they come out the same each time. Solid, Level, Grit
 * and Clouds pass a shading function to Fill, which runs it for every pixel and maps -1..1 to
 * bytes. The functions mix Layered, a sum of ever finer Bumps, with Plates, which marks out cells
 * by their nearest points. Both draw their random values through AtLattice, whose wrapping makes
 * opposite edges meet.
 */
#include "engine/render/Patterns.h"

#include "engine/core/Random.h"

namespace fern::patterns {
namespace {

Rng AtLattice(glm::ivec3 point, int period) {
  // The second remainder brings negatives into range: -1 with period 4 becomes 3. Each coordinate
  // then has 12 bits of the seed to itself, so periods up to 4096 do not collide.
  const glm::u64vec3 wrapped = (point % period + period) % period;
  return Rng(wrapped.x + (wrapped.y << 12) + (wrapped.z << 24) + (uint64_t(period) << 36));
}

// Smooth noise in -1..1 that repeats every whole unit, with `period` bumps to the unit.
float Bumps(Vec3 at, int period) {
  const Vec3 scaled = at * static_cast<float>(period);
  const Vec3 t = glm::smoothstep(0.0F, 1.0F, glm::fract(scaled));
  float sum = 0;
  for (int i = 0; i < 8; ++i) {
    const glm::ivec3 corner(i & 1, i >> 1 & 1, i >> 2);
    const Vec3 weight = glm::mix(1.0F - t, t, Vec3(corner));
    const float share = weight.x * weight.y * weight.z;
    // In a flat picture z falls on the lattice, so half of the corners weigh nothing and are
    // skipped.
    if (share > 0)
      sum += share * AtLattice(glm::ivec3(glm::floor(scaled)) + corner, period).Range(-1, 1);
  }
  return sum;
}

float Layered(Vec3 at, int period, int octaves, float gain) {
  float sum = 0;
  float weight = 1;
  // The shift keeps the octaves' lattices from lining up.
  for (int i = 0; i < octaves; ++i, weight *= gain) {
    // Doubling the period keeps every octave whole over the unit, so the sum still repeats. The
    // shift leaves z alone to keep flat pictures on the lattice.
    sum += Bumps(at + Vec3(0.37F, 0.61F, 0) * static_cast<float>(i), period << i) * weight;
  }
  return sum;
}

// Plates of slightly different shades, with dark seams between them.
float Plates(Vec3 at, int period, float seam) {
  const Vec3 scaled = at * static_cast<float>(period);
  float nearest = 9;
  float second = 9;
  float shade = 0;
  for (int i = 0; i < 27; ++i) {
    const auto cell = glm::ivec3(scaled) + glm::ivec3(i % 3, i / 3 % 3, i / 9) - 1;
    Rng rng = AtLattice(cell, period);
    const Vec3 jitter{rng.Range(0.2F, 0.8F), rng.Range(0.2F, 0.8F), rng.Range(0.2F, 0.8F)};
    const float distance = Distance(scaled, Vec3(cell) + jitter);
    // `second` must be updated before `nearest`: with 0.5 and 0.9 so far, a distance of 0.3 moves
    // 0.5 into second place. The shade is likewise chosen while `nearest` still holds the old
    // value.
    second = std::min(second, std::max(nearest, distance));
    if (distance < nearest) shade = rng.Range(-0.25F, 0.25F);
    nearest = std::min(nearest, distance);
  }
  // Midway between two points the difference is 0, which gives the seam's -0.7; from `seam` on it
  // is the plate's own shade.
  return Lerp(-0.7F, 0.32F + shade, SmoothStep(0, seam, second - nearest));
}

// `shade` gets a place in the unit square or cube, and gives values in -1..1.
template <class Shade>
Picture Fill(int side, int slices, Shade shade) {
  Picture picture{side, side * slices};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  assets::ParallelFor(picture.height, [&](int row) {
    for (int x = 0; x < side; ++x) {
      // Slices lie below each other: with side 64, row 130 is row 2 of slice 2. Each row writes
      // only its own pixels, so rows can run in parallel.
      const Vec3 value = shade(Vec3(x, row % side, row / side) / static_cast<float>(side));
      picture.pixels[row * side + x] = Vec4(glm::clamp(value, -1.0F, 1.0F) * 127.5F + 127.5F, 255);
    }
  });
  return picture;
}

}  // namespace

Asset<Picture> Solid() {
  return {"pattern/solid", [] {
            return Fill(SolidSide, SolidSide, [](Vec3 at) {
              const float stone =
                  Layered(at, 4, 4, 1.1F) * 0.32F + Plates(at, 3, 0.1F) * 0.7F - 0.14F;
              return Vec3(Plates(at, SolidCells, 0.28F), stone, 0);
            });
          }};
}

Asset<Picture> Level() {
  return {"pattern/level", [] {
            return Fill(512, 1, [](Vec3 at) {
              const auto ripple = [&](Vec3 step) {
                // The difference across a small step either way is the slope along that axis.
                return (Layered(at + step, 32, 2, 0.4F) - Layered(at - step, 32, 2, 0.4F)) * 2;
              };
              return Vec3(Layered(at, 8, 6, 1.05F) * 0.3F, ripple({0.003F, 0, 0}),
                          ripple({0, 0.003F, 0}));
            });
          }};
}

Asset<Picture> Grit() {
  return {"pattern/grit", [] {
            Picture grit = Fill(256, 1, [](Vec3 at) {
              const float cracked = SmoothStep(-0.6F, 0.2F, Layered(at + 0.5F, 4, 2, 0.5F));
              return Vec3(Plates(at, 24, 0.15F) * 0.55F * cracked, 0, 0);
            });
            // On average it neither darkens nor lightens, so that it fades out evenly with
            // distance.
            int64_t sum = 0;
            for (const glm::u8vec4& pixel : grit.pixels) sum += pixel.r;
            // A mean of 120 shifts every pixel by 8.
            const auto shift = static_cast<int>(128 - sum / std::ssize(grit.pixels));
            for (glm::u8vec4& pixel : grit.pixels) pixel.r = std::clamp(pixel.r + shift, 0, 255);
            return grit;
          }};
}

Asset<Picture> Clouds() {
  return {"pattern/clouds", [] {
            return Fill(512, 1, [](Vec3 at) {
              const float thickness = Layered(at, 6, 6, 0.52F);
              // Comparing with a place slightly further along the diagonal gives a positive value
              // where the cloud thins out that way.
              const float beyond = Layered(at + Vec3(0.012F, 0.012F, 0), 6, 4, 0.52F);
              return Vec3(thickness * 0.7F, (thickness - beyond) * 2.2F, 0);
            });
          }};
}

Asset<Picture> SoftDot() {
  return {"pattern/dot", [] {
            constexpr int Side = 32;
            Picture dot{Side, Side};
            for (int i = 0; i < Side * Side; ++i) {
              const float radius =
                  glm::length((Vec2(i % Side, i / Side) + 0.5F) / (Side / 2.0F) - 1.0F);
              // Opaque up to a tenth of the radius and clear from the rim on, so the square's
              // corners do not show.
              dot.pixels.emplace_back(255, 255, 255, SmoothStep(1, 0.1F, radius) * 255);
            }
            return dot;
          }};
}

}  // namespace fern::patterns
