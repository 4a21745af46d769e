#include "content/art/places/Places.h"
#include "content/art/places/Woodland.h"
#include "content/art/shapes/Noise.h"

namespace fern::places {
namespace {

constexpr float LaneRadius = 7;
constexpr float TrailRadius = 1.05F;
constexpr float LandmarkDistance = 81;

class JungleValley final : public Woodland {
 public:
  JungleValley() {
    name = "jungle";
    boundary = 106;
    lookouts = {{{-22, -2}, -30}, {{28, 5}, 30}, {{-8, -31}, -120}, {{24, -22}, 150}};
    for (const Lookout& lookout : lookouts) {
      clearings.push_back({lookout.position, lookout.Ahead(GladeDistance), 7, GladeRadius});
      vistas.push_back({lookout.Ahead(GladeDistance), lookout.Ahead(LandmarkDistance), 20, 17});
      AddTrail({lookout.Ahead(-2), lookout.Ahead(14, 1.5F), lookout.Ahead(30, -3),
                lookout.Ahead(GladeDistance)});
    }
    JoinGlades();
    lake = {{-62, 73}, {-68, 77}, 12, 15};
    fallsHeading = -34;
    // Morning: a low sun to one side, warm on the leaves and throwing long shadows, a sky warm
    // along its side of the horizon and cooler overhead, and blue-green haze between the ridges.
    atmosphere.towardsSun = {0.85F, 0.45F, -0.26F};
    atmosphere.sunLight = {2.1F, 1.45F, 0.68F};
    atmosphere.skyLight = {0.35F, 0.47F, 0.66F};
    atmosphere.zenith = Rgb(0x3A78C4);
    atmosphere.horizon = Rgb(0xE6E4D4);
    atmosphere.sunGlow = Rgb(0xFFD8A0);
    atmosphere.horizonGlow = 0.65F;
    atmosphere.haze = Rgb(0x98C6C8);
    atmosphere.hazeDistance = 150;
    atmosphere.shadowRadius = 135;
  }

  // The waterfall ends the first view; each of the others has a landmark too.
  void Furnish(Land& land) const override {
    land.RaiseArch(lookouts[1].Ahead(LandmarkDistance + 3), lookouts[1].yaw - 22);
    land.LaySkeleton(lookouts[2].Ahead(LandmarkDistance - 3), lookouts[2].yaw);
    land.Put(species::FlameTree, lookouts[3].Ahead(LandmarkDistance, 2), 2.5F);
    Woodland::Furnish(land);
  }

 private:
  // Every lookout stands on a low rise.
  float Floor(Vec2 point) const override {
    float height = 0.9F * shapes::Fractal(point / 38.0F, 2) + 0.3F;
    for (const Lookout& lookout : lookouts)
      height += 1.3F * SmoothStep(24, 2, glm::distance(point, lookout.position));
    return height + 1.8F * SmoothStep(-1, -16, Openness(point));
  }

  void AddTrail(const std::vector<Vec2>& points) {
    for (size_t i = 1; i < points.size(); ++i)
      trails.push_back({points[i - 1], points[i], TrailRadius});
  }

  void AddLane(Vec2 from, Vec2 bend, Vec2 to) {
    clearings.push_back({from, bend, LaneRadius});
    clearings.push_back({bend, to, LaneRadius});
    AddTrail({from, bend, to});
  }

  // An inner ring through the lookouts and an outer one through the glades.
  void JoinGlades() {
    const auto start = [&](int index) { return lookouts[index].position; };
    const auto glade = [&](int index) { return lookouts[index].Ahead(GladeDistance); };
    AddLane(start(0), {3, 8}, start(1));
    AddLane(start(1), {31, -9}, start(3));
    AddLane(start(3), {9, -32}, start(2));
    AddLane(start(2), {-20, -19}, start(0));
    AddLane(glade(0), {3, 62}, glade(1));
    AddLane(glade(1), {78, -12}, glade(3));
    AddLane(glade(3), {0, -78}, glade(2));
    AddLane(glade(2), {-76, -10}, glade(0));
  }
};

}  // namespace

const Place& Jungle() {
  static const auto* const place = new JungleValley;
  return *place;
}

}  // namespace fern::places
