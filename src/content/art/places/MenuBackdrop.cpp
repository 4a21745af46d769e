/*
 * Describes one landscape, with its clearings, views and light, in a constructor and hands out a
 * single instance, made on the first call and never destroyed.
 */
#include "content/art/places/Places.h"
#include "content/art/places/Woodland.h"

namespace fern::places {
namespace {

class LakeShore final : public Woodland {
 public:
  LakeShore() {
    name = "lake shore";
    extent = 90;
    valleyRadius = 52;
    lookouts = {{{0, -12}, 0}};
    // Set before the clearings and vistas, which read its ends.
    lake = {{2, 27}, {9, 50}, 12, 17};
    fallsHeading = 12;
    clearings = {{{0, -12}, {0, 2}, 4, 9}, {{0, 2}, lake.from, 9}};
    trails = {{{-1, -14}, {0, 0}, 0.8F, 2.6F}};
    // The second lets the sun reach the stage.
    vistas = {{{0, 2}, lake.to, 9, 16}, {{}, {-14, -16}, 9}};
    atmosphere.towardsSun = {-0.52F, 0.62F, -0.58F};
    atmosphere.shadowCenter = {0, 0, 25};
    atmosphere.shadowRadius = 60;
  }
};

}  // namespace

const Place& MenuBackdrop() {
  static const auto* const place = new LakeShore;
  return *place;
}

}  // namespace fern::places
