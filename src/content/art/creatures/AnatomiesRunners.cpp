/*
 * Builds the body tables of the light two-legged creatures. Raptor is the one full table; the
 * others start from a copy of it and overwrite fields, so whatever they leave unset follows Raptor
 * when it changes. Assigning a whole braced value resets the fields it omits to the type's
 * defaults, while assigning a single member keeps the rest of Raptor's values, and both ways are
 * used here.
 */
#include "content/art/creatures/Adornments.h"
#include "content/art/creatures/Anatomies.h"

namespace fern::art::anatomies {

// The other runners all keep these arm and leg measurements, and some swap only the foot. Moving
// the forearm here also moves the arm feathers of Velociraptor and Ovi, as adorn::Plumes roots
// them along it.
Anatomy Raptor() {
  return {
      .name = "Raptor",
      .tail = {{-.75, 1.98, .33, .25},
               {-1.55, 2.02, .21, .15},
               {-2.35, 2.05, .13, .1},
               {-3.1, 2.1, .08, .065},
               {-3.85, 2.22, .03, .03}},
      .hips = {0, 1.92, .44, .32},
      .belly = {.62, 1.8, .52, .4},
      .chest = {1.2, 1.88, .45, .36},
      .neck = {{1.62, 2.14, .28, .24}, {1.8, 2.56, .21, .18}, {2.04, 2.86, .2, .18}},
      .head = {.length = 1.05,
               .back = {.34, .2},
               .middle = {.26, .125},
               .snout = {.2, .1},
               .jawDepth = .14,
               .eyeZ = .33,
               .eyeRadius = .052,
               .teeth = 12,
               .toothLength = .06},
      .hind = {{.3, 1.82, 0, .47},
               {.42, 1.2, .45, .21},
               {.38, .55, -.25, .1},
               {.36, .11, .02, .115},
               Foot::Sickle,
               .38},
      .fore = {{.31, 1.78, 1.28, .18},
               {.48, 1.36, 1.12, .1},
               {.42, 1.28, 1.62, .06},
               {.4, 1.18, 1.76, .07},
               Foot::Hand,
               .22},
      .hide = {0x6A3418, 0xC47A34, 0xF0DDB0, 0x2A1810, 0xC8301E, 0xC8E03A, Pattern::Stripes, .42},
      .adorn = adorn::Raptor};
}

Anatomy Velociraptor() {
  Anatomy raptor = Raptor();
  raptor.name = "Velociraptor";
  raptor.scale = .85;
  // Slighter and lower than the big raptor: a slim trunk, the neck carried forward in a shallow S,
  // a long, low, narrow snout and a long tail held straight out.
  raptor.tail = {{-.8, 1.92, .3, .22},
                 {-1.7, 1.94, .18, .13},
                 {-2.6, 1.96, .11, .085},
                 {-3.5, 1.98, .065, .05},
                 {-4.4, 2, .03, .03}};
  raptor.hips = {0, 1.9, .4, .28};
  raptor.belly = {.62, 1.76, .44, .33};
  raptor.chest = {1.2, 1.82, .38, .3};
  raptor.neck = {{1.62, 2.04, .24, .2}, {1.9, 2.34, .18, .16}, {2.2, 2.54, .17, .15}};
  raptor.head = {.length = 1.3,
                 .pitch = 4,
                 .back = {.27, .17},
                 .middle = {.16, .09},
                 .snout = {.13, .075},
                 .jawDepth = .12,
                 .eyeZ = .31,
                 .eyeRadius = .052,
                 .teeth = 12,
                 .toothLength = .055};
  raptor.hide = {0x22344E, 0x5A7C9C, 0xE4E4D8, 0x141C2C, 0x2EC4E0, 0xF7941E, Pattern::Stripes, .5};
  // adorn::Plumes spreads its tail fan over the last two fifths of the distance to the tip, here z
  // -2.64 to -4.4, so the fan moves with the last tail row.
  raptor.adorn = adorn::Velociraptor;
  return raptor;
}

Anatomy SmallRaptor() {
  Anatomy raptor = Raptor();
  raptor.name = "SmallRaptor";
  raptor.scale = .45;
  // Leggy and big-headed, with a short, deep snout on a long neck and a thin tail longer than the
  // big raptor's.
  raptor.tail = {{-.75, 1.98, .3, .22},
                 {-1.65, 2.02, .18, .13},
                 {-2.55, 2.06, .11, .08},
                 {-3.45, 2.12, .065, .05},
                 {-4.35, 2.2, .03, .03}};
  raptor.belly = {.6, 1.82, .46, .34};
  raptor.chest = {1.15, 1.9, .4, .31};
  raptor.neck = {{1.58, 2.16, .25, .21}, {1.74, 2.66, .18, .16}, {1.94, 3.04, .18, .16}};
  // The head is changed member by member so that jaw depth, eye position and teeth stay Raptor's;
  // a braced head would reset those it left out.
  raptor.head.length = 1.2;
  raptor.head.back = {.37, .21};
  raptor.head.middle = {.28, .135};
  raptor.head.snout = {.21, .105};
  raptor.head.eyeRadius = .064;
  raptor.hide = {0x4A5A1E, 0xA8B43C, 0xF0ECC0, 0x26300E, 0xE8701E, 0xF7B41E, Pattern::Spots, .3};
  // The adornment is left as copied, so this one also gets Raptor's quills and ridge, the ridge
  // running down its own longer tail to z -4.35 * 0.93, about -4.05.
  return raptor;
}

Anatomy Dilo() {
  Anatomy dilo = Raptor();
  dilo.name = "Dilo";
  dilo.scale = 1.1;
  dilo.neck = {{1.66, 2.14, .27, .23}, {1.92, 2.6, .19, .17}, {2.2, 2.95, .18, .165}};
  dilo.head = {.length = 1.05,
               .back = {.31, .18},
               .middle = {.23, .11},
               .snout = {.18, .09},
               .jawDepth = .13,
               .eyeZ = .32,
               .eyeRadius = .048,
               .teeth = 11,
               .toothLength = .065,
               .crest = {.25, .15}};
  // Swaps the foot alone; the leg's joints stay Raptor's, whose Sickle foot would otherwise come
  // along.
  dilo.hind.foot = Foot::Talons;
  dilo.hide = {0x1E4A3C, 0x4E9A6A, 0xE8E4B0, 0x12281E, 0xE03A1E, 0xF7C81E, Pattern::Spots, .32};
  dilo.adorn = adorn::Dilo;
  dilo.deathHeadRoll = .25;
  // adorn::Dilo attaches its collar of skin to the rig's ruff, so this flag and that adornment go
  // together; no other runner here sets it.
  dilo.ruff = true;
  return dilo;
}

Anatomy Ovi() {
  Anatomy ovi = Raptor();
  ovi.name = "Ovi";
  ovi.scale = 1.1;
  ovi.tail = {{-.6, 2.02, .34, .27},
              {-1.1, 2.1, .22, .17},
              {-1.55, 2.2, .14, .11},
              {-1.95, 2.32, .09, .07},
              {-2.3, 2.48, .04, .04}};
  ovi.belly = {.55, 1.85, .58, .46};
  ovi.chest = {1.05, 1.98, .5, .41};
  // The neck need not keep Raptor's three entries. The fourth lets it stand nearly upright in the
  // middle, where z goes only from 1.66 to 1.68 while the height climbs from 2.75 to 3.15.
  ovi.neck = {{1.48, 2.3, .26, .23},
              {1.66, 2.75, .165, .15},
              {1.68, 3.15, .145, .135},
              {1.84, 3.45, .16, .15}};
  // With teeth and toothLength left out, they take the type's defaults and not Raptor's 12 and
  // .06; a beak is set instead.
  ovi.head = {.length = .75,
              .back = {.48, .25},
              .middle = {.46, .18},
              .snout = {.33, .1},
              .jawDepth = .22,
              .eyeZ = .33,
              .eyeRadius = .078,
              .beak = .6,
              .crest = {.45, 0}};
  ovi.hind.foot = Foot::Talons;
  ovi.hide = {0x1C3C6A, 0x2E8CA8, 0xF4E8C8, 0x142448, 0xF0502A, 0xF7C81E, Pattern::Stripes, .36};
  // The tail fan follows the short tail and covers z -1.38 to -2.3, but the feathers' base length
  // of 0.66 is fixed in the adornment and does not shrink with it.
  ovi.adorn = adorn::Ovi;
  // The head stays upright, so that the casque stands clear of the ground.
  ovi.deathHeadRoll = .25;
  return ovi;
}

Anatomy Gallimimus() {
  Anatomy runner = Raptor();
  runner.name = "Gallimimus";
  runner.scale = .8;
  runner.neck = {
      {1.62, 2.12, .24, .2}, {1.92, 2.55, .14, .125}, {2, 3.05, .11, .1}, {2.16, 3.42, .11, .1}};
  runner.head = {.length = .66,
                 .back = {.38, .22},
                 .middle = {.24, .14},
                 .snout = {.13, .09},
                 .jawDepth = .12,
                 .eyeZ = .32,
                 .eyeRadius = .06,
                 .beak = .72};
  runner.hind.foot = Foot::Talons;
  runner.hide = {0x8A6236, 0xD8B478, 0xFAF2DC, 0xFAF2DC, 0x5A3A20, 0x7A4A1E, Pattern::Spots, .26};
  runner.weapon = Weapon::Butt;
  // Cleared, or the copy would grow Raptor's quills and ridge. Code that calls the adornment has
  // to allow for there being none.
  runner.adorn = nullptr;
  return runner;
}

}  // namespace fern::art::anatomies
