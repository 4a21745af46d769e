/*
 * Pairs the names of the tour's stops with the functions that visit them and returns the pairs as
 * one list. The functions are only declared here and are defined elsewhere, so each declaration
 * must agree with its definition. One with another parameter type would declare a separate
 * overload, and the entry that points to it would fail to link.
 */
#include "playtest/tour/Tour.h"

namespace fern::playtest {

// Each stop has a file of its own in this folder.
void VisitInterface(Tour& tour);
void VisitJungle(Tour& tour);
void VisitSurvivalGrounds(Tour& tour);
void VisitTowerValley(Tour& tour);
void VisitMenuBackdrop(Tour& tour);
void VisitSurvival(Tour& tour);
void VisitEffects(Tour& tour);
void VisitGunsInHand(Tour& tour);
void VisitHuntingPanels(Tour& tour);
void VisitHuntingAction(Tour& tour);
void VisitHuntedCreatures(Tour& tour);
void VisitKillCamera(Tour& tour);
void VisitArchery(Tour& tour);
void VisitTowerRaiders(Tour& tour);
void VisitGunRack(Tour& tour);
void VisitGunClips(Tour& tour);
void VisitAds(Tour& tour);
void VisitCreatures(Tour& tour);
void VisitCreatureClips(Tour& tour);
void VisitHumanoids(Tour& tour);
void VisitHumanoidClips(Tour& tour);
void VisitArcherOnTower(Tour& tour);
void VisitMenu(Tour& tour);
void VisitLegacyMenu(Tour& tour);
void VisitLegacyLevels(Tour& tour);
void VisitLegacyPractice(Tour& tour);

std::vector<TourStop> TourStops() {
  return {
      {"interface", VisitInterface},
      // clang-format off
      {"place-jungle", VisitJungle},
      {"place-survival", VisitSurvivalGrounds},
      {"place-tower", VisitTowerValley},
      {"place-menu", VisitMenuBackdrop},
      {"survival-mode", VisitSurvival},
      {"effects", VisitEffects},
      {"guns-in-hand", VisitGunsInHand},
      {"hunting-panels", VisitHuntingPanels},
      {"hunting-action", VisitHuntingAction},
      {"hunting-creatures", VisitHuntedCreatures},
      {"kill-camera", VisitKillCamera},
      {"archery-play", VisitArchery},
      {"archery-raiders", VisitTowerRaiders},
      {"guns-rack", VisitGunRack},
      {"guns-clips", VisitGunClips},
      {"ads", VisitAds},
      {"menu-screens", VisitMenu},
      {"legacy-menu", VisitLegacyMenu},
      {"legacy-levels", VisitLegacyLevels},
      {"legacy-practice", VisitLegacyPractice},
      // clang-format on
      {"creatures", VisitCreatures},
      {"creature-clips", VisitCreatureClips},
      {"humanoid-cast", VisitHumanoids},
      {"humanoid-clips", VisitHumanoidClips},
      {"humanoid-on-tower", VisitArcherOnTower},
  };
}

}  // namespace fern::playtest
