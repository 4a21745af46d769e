/*
 * Declares the functions that visit the tour's stops and ties each to a name in one table. RunTour
 * goes through the table from top to bottom, skips the names that don't contain its filter and
 * calls the rest with one shared Tour. A new stop needs a declaration, a definition and a row;
 * without the row, that loop doesn't reach it.
 */
#pragma once

#include "playtest/tour/Tour.h"

namespace fern::playtest {

// AdStops.cpp
void VisitAds(Tour& tour);
// ArcheryStops.cpp
void VisitArchery(Tour& tour);
void VisitTowerRaiders(Tour& tour);
// CreatureStops.cpp
void VisitCreatures(Tour& tour);
void VisitCreatureClips(Tour& tour);
// EffectStops.cpp
void VisitEffects(Tour& tour);
// GunStops.cpp
void VisitGunRack(Tour& tour);
void VisitGunClips(Tour& tour);
// HeldGunStops.cpp
void VisitGunsInHand(Tour& tour);
// HumanoidStops.cpp
void VisitHumanoids(Tour& tour);
void VisitHumanoidClips(Tour& tour);
void VisitArcherOnTower(Tour& tour);
// HuntingStops.cpp
void VisitHuntingPanels(Tour& tour);
void VisitHuntingAction(Tour& tour);
void VisitHuntedCreatures(Tour& tour);
// InterfaceStops.cpp
void VisitInterface(Tour& tour);
// KillCameraStops.cpp
void VisitKillCamera(Tour& tour);
// LegacyStops.cpp
void VisitLegacyMenu(Tour& tour);
void VisitLegacyLevels(Tour& tour);
void VisitLegacyPractice(Tour& tour);
// MenuStops.cpp
void VisitMenu(Tour& tour);
// PlaceStops.cpp
void VisitJungle(Tour& tour);
void VisitSurvivalGrounds(Tour& tour);
void VisitMenuBackdrop(Tour& tour);
void VisitTowerValley(Tour& tour);
// SurvivalStops.cpp
void VisitSurvival(Tour& tour);

// A plain function pointer, unlike std::function, lets the table below be a compile-time constant.
struct TourStop {
  // Matched by substring, so a word shared between names selects a group: "guns" picks guns-rack,
  // guns-clips and guns-in-hand, while "tower" picks humanoid-on-tower and place-tower.
  std::string_view name;
  void (*visit)(Tour& tour);
};

// Being inline, the table is one object however many sources include this header.
inline constexpr TourStop TourStops[] = {
    {"ads", VisitAds},
    {"archery-play", VisitArchery},
    {"archery-raiders", VisitTowerRaiders},
    {"creatures", VisitCreatures},
    {"creature-clips", VisitCreatureClips},
    {"effects", VisitEffects},
    {"guns-rack", VisitGunRack},
    {"guns-clips", VisitGunClips},
    {"guns-in-hand", VisitGunsInHand},
    {"humanoid-cast", VisitHumanoids},
    {"humanoid-clips", VisitHumanoidClips},
    {"humanoid-on-tower", VisitArcherOnTower},
    {"hunting-panels", VisitHuntingPanels},
    {"hunting-action", VisitHuntingAction},
    {"hunting-creatures", VisitHuntedCreatures},
    {"interface", VisitInterface},
    {"kill-camera", VisitKillCamera},
    {"legacy-menu", VisitLegacyMenu},
    {"legacy-levels", VisitLegacyLevels},
    {"legacy-practice", VisitLegacyPractice},
    {"menu-screens", VisitMenu},
    {"place-jungle", VisitJungle},
    {"place-survival", VisitSurvivalGrounds},
    {"place-menu", VisitMenuBackdrop},
    {"place-tower", VisitTowerValley},
    {"survival-mode", VisitSurvival},
};

}  // namespace fern::playtest
