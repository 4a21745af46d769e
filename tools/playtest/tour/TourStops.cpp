#include "playtest/tour/Tour.h"

namespace fern::playtest {

// Each stop has a file of its own in this folder.

std::vector<TourStop> TourStops() {
  return {
  };
}

}  // namespace fern::playtest
