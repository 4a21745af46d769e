#include "content/art/places/Places.h"
#include "content/art/places/Woodland.h"
#include "content/art/shapes/Noise.h"

namespace fern::places {
namespace {

constexpr float LaneRadius = 7;
constexpr float TrailRadius = 1.3F;

class JungleValley final : public Woodland {
 public:
  JungleValley() {
    name = "jungle";
    boundary = 106;
    lookouts = {{{-22, -2}, -30}, {{28, 5}, 30}, {{-12, -38}, -120}, {{30, -28}, 150}};
    for (const Lookout& lookout : lookouts) {
      clearings.push_back({lookout.position, lookout.Ahead(GladeDistance), 7, GladeRadius});
      AddTrail({lookout.Ahead(-2), lookout.Ahead(14, 1.5F), lookout.Ahead(30, -3), lookout.Ahead(GladeDistance)});
    }
    JoinGlades();
    lake = {{-58, 70}, {-68, 76}, 13, 15};
    fallsHeading = -34;
    clearings.push_back({lookouts[0].Ahead(GladeDistance), lake.to, 18, 14});
    atmosphere = {.towardsSun = {0.78F, 0.6F, -0.2F}, .hazeDistance = 190, .shadowRadius = 135};
  }

 private:
  // Every lookout stands on a low rise.
  float Floor(Vec2 point) const override {
    float height = 0.9F * shapes::Fractal(point / 38.0F, 2) + 0.3F;
    for (const Lookout& lookout : lookouts) height += 1.3F * SmoothStep(24, 2, glm::distance(point, lookout.position));
    return height + 1.8F * SmoothStep(-1, -16, Openness(point));
  }

  void AddTrail(const std::vector<Vec2>& points) {
    for (size_t i = 1; i < points.size(); ++i) trails.push_back({points[i - 1], points[i], TrailRadius});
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
    AddLane(start(1), {33, -12}, start(3));
    AddLane(start(3), {9, -37}, start(2));
    AddLane(start(2), {-21, -21}, start(0));
    AddLane(glade(0), {3, 62}, glade(1));
    AddLane(glade(1), {78, -12}, glade(3));
    AddLane(glade(3), {0, -82}, glade(2));
    AddLane(glade(2), {-76, -10}, glade(0));
  }
};

}  // namespace

const Place& Jungle() {
  static const auto* const place = new JungleValley;
  return *place;
}

}  // namespace fern::places
