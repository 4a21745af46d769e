/*
 * Fills in Woodland's fields for one valley and hands it out as a single shared Place, built on
 * the first call and kept from then on.
 */
#include "content/art/places/Places.h"
#include "content/art/places/Woodland.h"

namespace fern::places {
namespace {

class ThreePaths final : public Woodland {
 public:
  ThreePaths() {
    name = "tower valley";
    boundary = PathLength + 15;
    extent = 105;
    valleyRadius = 68;

    clearings = {{{}, {}, 19}};
    trails = {{{}, {}, 5}};
    for (float heading : PathHeadings) {
      lookouts.push_back({{}, heading});
      clearings.push_back({{}, Bearing(heading, PathLength + 8), PathHalfWidth + 3});
      trails.push_back({{}, Bearing(heading, PathLength + 14), 2.4F});
    }
    // The lake's ends and fallsHeading share heading 62, so Falls() puts the foot 68 + 13 - 3 = 78
    // metres from the origin.
    lake = {Bearing(62, 58), Bearing(62, 68), 9, 13};
    fallsHeading = 62;
    vistas = {{{}, {}, TowerClearing}, {Bearing(62, 30), lake.to, 5, 12}};
    atmosphere.towardsSun = {-0.45F, 0.7F, -0.55F};
    atmosphere.hazeStart = 25;
    atmosphere.shadowRadius = 100;
  }
};

}  // namespace

const Place& TowerValley() {
  static const auto* const place = new ThreePaths;
  return *place;
}

}  // namespace fern::places
