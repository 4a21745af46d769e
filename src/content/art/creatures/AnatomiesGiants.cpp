/*
 * Builds the body tables of the large two-legged creatures, each returned by value as a fresh
 * Anatomy. Trex and Spinosaurus are written out in full; the rest copy one of them and overwrite
 * what differs, so a change to a full table also reaches its copies in the fields they leave
 * alone. Each table names the adornment function that reads the same neck, tail and sail figures
 * to place horns, ridges and sails, so shape and decoration have to be changed together.
 */
#include "content/art/creatures/Adornments.h"
#include "content/art/creatures/Anatomies.h"

namespace fern::art::anatomies {

// Trunk rows begin with z, which is 0 at the hips, negative down the tail and positive towards the
// head; limb rows begin with the distance sideways instead. The tail is listed from hips to tip
// and the neck from chest to skull, and the adornments count on that order: Ridge takes the last
// entry of each, so its scutes run from z 3.45 to -6.3 * 0.93, about -5.86. Orthros, Carnotaurus
// and FireBoss all keep this tail, these hips and these hind legs.
Anatomy Trex() {
  return {
      .name = "Trex",
      .tail = {{-1.3, 3.35, .72, .55},
               {-2.6, 3.35, .5, .36},
               {-3.9, 3.3, .32, .23},
               {-5.1, 3.3, .18, .13},
               {-6.3, 3.5, .05, .05}},
      .hips = {0, 3.25, .9, .66},
      .belly = {1.15, 3, 1.08, .86},
      .chest = {2.1, 3.12, .95, .76},
      .neck = {{2.75, 3.6, .7, .58}, {3.1, 4.1, .58, .5}, {3.45, 4.45, .52, .48}},
      .head = {.length = 2.1,
               .pitch = 6,
               .back = {.42, .27},
               .middle = {.35, .175},
               .snout = {.29, .145},
               .jawDepth = .2,
               .eyeZ = .35,
               .eyeRadius = .042,
               .teeth = 12,
               .toothLength = .095},
      .hind = {{.62, 3.05, 0, .88},
               {.82, 1.9, .58, .46},
               {.76, .9, -.24, .26},
               {.74, .25, .08, .27},
               Foot::Talons,
               .76},
      .fore = {{.64, 2.8, 2.35, .24},
               {.88, 2.32, 2.4, .14},
               {.8, 2.25, 2.88, .095},
               {.77, 2.2, 3.03, .1},
               Foot::Hand,
               .22,
               2},
      .hide = {0x40301F, 0x94663A, 0xDCC398, 0x2E2018, 0xB8452A, 0xF7B41E, Pattern::Stripes, .8},
      .adorn = adorn::Trex};
}

Anatomy Orthros() {
  Anatomy orthros = Trex();
  orthros.name = "Orthros";
  orthros.scale = .85;
  orthros.chest.width = .86;
  // The last entry is also where adorn::Orthros starts its ridge, so the scutes begin at z 3.55
  // and run down the tail copied from Trex.
  orthros.neck = {{2.7, 3.65, .56, .5}, {3.1, 4.5, .42, .38}, {3.55, 5.25, .38, .35}};
  orthros.neckSpread = 1.5F;
  // This replaces the whole head and not just the fields listed: pitch and eyeZ go back to the
  // type's defaults instead of keeping Trex's 6 and .35.
  orthros.head = {.length = 1.65,
                  .back = {.39, .25},
                  .middle = {.3, .16},
                  .snout = {.23, .125},
                  .jawDepth = .17,
                  .eyeRadius = .045,
                  .teeth = 9,
                  .toothLength = .1};
  orthros.fore = {{.72, 2.8, 2.25, .32},
                  {1, 2.1, 2.15, .19},
                  {.9, 1.9, 2.8, .12},
                  {.86, 1.8, 3, .13},
                  Foot::Hand,
                  .32,
                  3};
  orthros.hide = {0x2C2440, 0x62508A, 0xCFC0C4, 0x1A1428, 0xE8483C, 0x9CF03A, Pattern::Stripes, .7};
  orthros.adorn = adorn::Orthros;
  return orthros;
}

Anatomy Carnotaurus() {
  Anatomy carnotaurus = Trex();
  carnotaurus.name = "Carnotaurus";
  carnotaurus.scale = .9;
  carnotaurus.belly = {1.15, 3.1, .95, .7};
  carnotaurus.chest = {2.1, 3.2, .82, .64};
  // The second entry also sets where adorn::Carnotaurus begins its rows of studs, z 3.25; they end
  // at a fixed -3.4, on the tail copied from Trex.
  carnotaurus.neck = {{2.8, 3.6, .6, .5}, {3.25, 4.1, .5, .44}, {3.65, 4.5, .46, .42}};
  // A short, deep skull.
  carnotaurus.head = {.length = 1.2,
                      .back = {.64, .34},
                      .middle = {.56, .25},
                      .snout = {.45, .2},
                      .jawDepth = .26,
                      .eyeZ = .4,
                      .eyeRadius = .052,
                      .teeth = 11,
                      .toothLength = .09};
  // Stubs of arms, tinier even than a tyrant's.
  carnotaurus.fore = {{.54, 2.9, 2.3, .16},
                      {.66, 2.66, 2.18, .095},
                      {.68, 2.55, 2.3, .07},
                      {.68, 2.52, 2.35, .07},
                      Foot::Hand,
                      .08,
                      3};
  carnotaurus.hide = {0x4A1A16, 0xB8402A, 0xE8C8A0,          0x281412,
                      0x3A2420, 0xF7D83A, Pattern::Blotches, .55};
  carnotaurus.adorn = adorn::Carnotaurus;
  return carnotaurus;
}

// The sail's ends are fixed in adorn::Spinosaurus at z -2.6 and 2.7, so moving the tail or chest
// rows near them changes what it stands on. sailHeight is its height at the middle; its low
// exponent of 0.25 keeps the end ribs at about 1.56 of the 2.6.
Anatomy Spinosaurus() {
  return {.name = "Spinosaurus",
          .tail = {{-1.4, 2.9, .68, .48},
                   {-2.8, 2.85, .56, .32},
                   {-4.2, 2.75, .44, .2},
                   {-5.5, 2.7, .28, .12},
                   {-6.8, 2.8, .06, .05}},
          .hips = {0, 2.85, .8, .6},
          .belly = {1.3, 2.7, .95, .74},
          .chest = {2.5, 2.8, .82, .66},
          .neck = {{3.3, 3.2, .54, .46}, {3.75, 3.85, .42, .36}, {4.25, 4.25, .36, .32}},
          // A long, low crocodile's snout.
          .head = {.length = 2.8,
                   .pitch = 7,
                   .back = {.22, .13},
                   .middle = {.12, .068},
                   .snout = {.1, .072},
                   .jawDepth = .1,
                   .eyeZ = .24,
                   .eyeRadius = .026,
                   .teeth = 19,
                   .toothLength = .05},
          .hind = {{.56, 2.65, 0, .76},
                   {.74, 1.65, .55, .36},
                   {.68, .78, -.25, .2},
                   {.66, .2, .1, .21},
                   Foot::Talons,
                   .62},
          .fore = {{.58, 2.55, 2.6, .36},
                   {.86, 1.8, 2.45, .2},
                   {.76, 1.5, 3.15, .13},
                   {.72, 1.38, 3.35, .14},
                   Foot::Hand,
                   .36},
          .hide = {0x283A40, 0x5E7C78, 0xD8D4B4, 0x1C282E, 0xD8482A, 0xE8D43A, Pattern::Spots, .55},
          .adorn = adorn::Spinosaurus,
          .sailHeight = 2.6,
          // Right over, so that the sail lies on the ground behind its back.
          .deathRoll = 100};
}

Anatomy FireBreather() {
  Anatomy drake = Spinosaurus();
  drake.name = "FireBreather";
  drake.scale = .55;
  drake.tail = {{-1.4, 2.9, .62, .5},
                {-2.8, 2.75, .42, .33},
                {-4.1, 2.6, .28, .22},
                {-5.3, 2.65, .17, .13},
                {-6.4, 3, .06, .05}};
  drake.neck = {{3.15, 3.25, .6, .52}, {3.45, 3.95, .48, .43}, {3.85, 4.4, .44, .4}};
  drake.head = {.length = 1.85,
                .back = {.37, .24},
                .middle = {.27, .155},
                .snout = {.21, .125},
                .jawDepth = .17,
                .eyeRadius = .045,
                .teeth = 11,
                .toothLength = .09};
  drake.hide = {0x3A1410, 0x8E2416, 0xF0A83A, 0xFF9A1E, 0xFFB02A, 0xFFF06A, Pattern::Embers, .75};
  drake.adorn = adorn::Drake;
  // adorn::Drake builds a ridge of spikes and no sail, so the 2.6 copied from Spinosaurus is
  // cleared.
  drake.sailHeight = 0;
  // On to its side, so that the spikes of the back lie out along the ground.
  drake.deathRoll = 90;
  // FireBoss repeats this figure and the roll, as it is copied from Trex and not from here; to
  // keep the two alike, change both.
  drake.deathSeconds = .85;
  return drake;
}

Anatomy FireBoss() {
  Anatomy boss = Trex();
  boss.name = "FireBoss";
  boss.scale = 1.15;
  // Builds a whole Orthros to take its arms, so a change to those arms also changes the boss.
  boss.fore = Orthros().fore;
  boss.hide = {0x17141A, 0x38303A, 0xD8581C, 0xFF7A14, 0xFF5A14, 0xFFF06A, Pattern::Embers, .8};
  // Heavier in the trunk than a tyrant.
  boss.belly = {1.15, 3, 1.2, 1.02};
  boss.chest = {2.1, 3.15, 1.06, .9};
  // adorn::FireBoss starts its crest halfway between the first two neck entries, which are kept
  // from Trex: z 2.75 and 3.1 give 2.925. The neck must therefore have at least two entries.
  boss.adorn = adorn::FireBoss;
  boss.deathSeconds = .85;
  // On to its side like the brood.
  boss.deathRoll = 90;
  // Its horns prop the head up.
  boss.deathHeadRoll = .5;
  return boss;
}

}  // namespace fern::art::anatomies
