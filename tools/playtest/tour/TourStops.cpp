#include "playtest/tour/Tour.h"

namespace fern::playtest {

// Each stop has a file of its own in this folder.
void VisitJungle(Tour& tour);
void VisitSurvivalGrounds(Tour& tour);
void VisitTowerValley(Tour& tour);
void VisitMenuBackdrop(Tour& tour);

std::vector<TourStop> TourStops() {
  return {
      {"place-jungle", VisitJungle},
      {"place-survival", VisitSurvivalGrounds},
      {"place-tower", VisitTowerValley},
      {"place-menu", VisitMenuBackdrop},
void VisitEffects(Tour& tour);

std::vector<TourStop> TourStops() {
  return {
      {"effects", VisitEffects},
  };
}

}  // namespace fern::playtest
