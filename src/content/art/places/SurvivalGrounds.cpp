#include "content/art/places/Places.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"

namespace fern::places {
namespace {

using shapes::Fractal;
using shapes::Noise;

constexpr int Fields = 5;
constexpr float FieldRing = 60;

class AshFields final : public Place {
 public:
  AshFields() {
    name = "ash fields";
    boundary = 96;
    extent = 125;
    for (int i = 0; i < 2 * Fields; ++i) {
      const Vec2 centre = Bearing(static_cast<float>(i % Fields) * 360 / Fields, FieldRing);
      const float yaw = std::array{-12.0F, -40.0F, -25.0F, 20.0F, 35.0F, 150.0F, -110.0F, 15.0F, -15.0F, 85.0F}[i];
      lookouts.push_back({centre - Bearing(yaw, FieldDistance), yaw});
      if (i < Fields) clearings.push_back({centre, centre, FieldRadius});
    }
  }

  float Height(Vec2 point) const override {
    return (1.5F + 2 * Fractal(point / 14.0F, 3)) * SmoothStep(-3.6F, -14, Openness(point));
  }

  void Furnish(Land& land) const override {
    const auto outside = [this](Vec3 at) { return Openness(OnMap(at)) < -4 ? 0.4F : 0; };
    land.Sow(species::Basalt, {14, extent - 5, {0.8F, 1.6F}, colors::White, outside});
    land.Sow(species::DeadTree, {10, extent - 5, {0.8F, 1.5F}, colors::White, outside});
  }

  void Plant(Land& /*land*/) const override {}

  Color GroundColor(Vec3 point, Vec3 /*normal*/) const override {
    return Lerp(Rgb(0x4A4044), Rgb(0x74686A), 0.5F + Noise(OnMap(point) / 5.0F));
  }
};

}  // namespace

const Place& SurvivalGrounds() {
  static const auto* const place = new AshFields;
  return *place;
}

}  // namespace fern::places
