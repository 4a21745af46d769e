#include "content/art/creatures/Anatomy.h"

#include "content/art/creatures/Adornments.h"

namespace fern::art {
namespace {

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
  orthros.neck = {{2.7, 3.65, .56, .5}, {3.1, 4.5, .42, .38}, {3.55, 5.25, .38, .35}};
  orthros.neckSpread = 1;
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
  carnotaurus.neck = {{2.8, 3.6, .6, .5}, {3.25, 4.1, .5, .44}, {3.65, 4.5, .46, .42}};
  carnotaurus.head = {.length = 1.45,
                      .back = {.54, .3},
                      .middle = {.47, .22},
                      .snout = {.37, .18},
                      .jawDepth = .22,
                      .eyeZ = .38,
                      .eyeRadius = .052,
                      .teeth = 11,
                      .toothLength = .09};
  carnotaurus.fore = {{.54, 2.9, 2.3, .2},
                      {.76, 2.5, 2.15, .12},
                      {.76, 2.32, 2.35, .09},
                      {.76, 2.26, 2.42, .09},
                      Foot::Hand,
                      .14,
                      3};
  carnotaurus.hide = {0x4A1A16, 0xB8402A, 0xE8C8A0,          0x281412,
                      0x3A2420, 0xF7D83A, Pattern::Blotches, .55};
  carnotaurus.adorn = adorn::Carnotaurus;
  return carnotaurus;
}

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
          .head = {.length = 2.2,
                   .pitch = 12,
                   .back = {.27, .165},
                   .middle = {.16, .085},
                   .snout = {.135, .085},
                   .jawDepth = .12,
                   .eyeZ = .28,
                   .eyeRadius = .032,
                   .teeth = 15,
                   .toothLength = .065},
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
          .sailHeight = 2};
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
  drake.sailHeight = 0;
  drake.deathSeconds = .85;
  return drake;
}

Anatomy FireBoss() {
  Anatomy boss = Trex();
  boss.name = "FireBoss";
  boss.scale = 1.15;
  boss.fore = Orthros().fore;
  boss.hide = {0x17141A, 0x38303A, 0xD8581C, 0xFF7A14, 0xFF5A14, 0xFFF06A, Pattern::Embers, .8};
  boss.adorn = adorn::Drake;
  boss.deathSeconds = .85;
  return boss;
}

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
  raptor.head = {.length = 1.1,
                 .back = {.3, .18},
                 .middle = {.2, .1},
                 .snout = {.17, .085},
                 .jawDepth = .12,
                 .eyeZ = .31,
                 .eyeRadius = .052,
                 .teeth = 12,
                 .toothLength = .055};
  raptor.hide = {0x22344E, 0x5A7C9C, 0xE4E4D8, 0x141C2C, 0x2EC4E0, 0xF7941E, Pattern::Stripes, .5};
  raptor.adorn = adorn::Velociraptor;
  return raptor;
}

Anatomy SmallRaptor() {
  Anatomy raptor = Raptor();
  raptor.name = "SmallRaptor";
  raptor.scale = .45;
  raptor.head.length = 1.2;
  raptor.head.eyeRadius = .064;
  raptor.hide = {0x4A5A1E, 0xA8B43C, 0xF0ECC0, 0x26300E, 0xE8701E, 0xF7B41E, Pattern::Spots, .3};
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
  dilo.hind.foot = Foot::Talons;
  dilo.hide = {0x1E4A3C, 0x4E9A6A, 0xE8E4B0, 0x12281E, 0xE03A1E, 0xF7C81E, Pattern::Spots, .32};
  dilo.adorn = adorn::Dilo;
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
  ovi.neck = {{1.48, 2.3, .26, .23},
              {1.66, 2.75, .165, .15},
              {1.68, 3.15, .145, .135},
              {1.84, 3.45, .16, .15}};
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
  ovi.adorn = adorn::Ovi;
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
  runner.adorn = nullptr;
  return runner;
}

Anatomy Triceratops() {
  return {
      .name = "Triceratops",
      .tail = {{-1.1, 2.2, .66, .56},
               {-2, 1.95, .42, .34},
               {-2.8, 1.7, .25, .2},
               {-3.5, 1.55, .14, .12},
               {-4.1, 1.5, .05, .05}},
      .hips = {0, 2.3, .98, .88},
      .belly = {1.25, 2.1, 1.15, 1.12},
      .chest = {2.35, 1.95, .95, .9},
      .neck = {{3, 2, .68, .62}, {3.35, 2.1, .58, .54}, {3.7, 2.2, .52, .5}},
      .head = {.length = 2.05,
               .pitch = 18,
               .back = {.44, .27},
               .middle = {.38, .18},
               .snout = {.27, .1},
               .jawDepth = .2,
               .eyeZ = .4,
               .eyeRadius = .042,
               .beak = .8,
               .crest = {.5, .2}},
      .hind = {{.74, 2.2, 0, .8},
               {.92, 1.3, .42, .43},
               {.88, .52, -.12, .29},
               {.88, .24, 0, .3},
               Foot::Pillar,
               0,
               4},
      .fore = {{.74, 1.75, 2.4, .56},
               {.98, 1.05, 2.05, .34},
               {.92, .45, 2.45, .24},
               {.92, .2, 2.5, .26},
               Foot::Pillar,
               0,
               4},
      .hide = {0x46585A, 0x7C9690, 0xD8D2B4, 0x26343C, 0xD8562A, 0xD89A2E, Pattern::Blotches, .6},
      .adorn = adorn::Triceratops,
      .deathRoll = 72};
}

Anatomy Ankylosaurus() {
  return {.name = "Ankylosaurus",
          .scale = 1.15,
          .tail = {{-1.1, 1.62, .52, .66},
                   {-2, 1.5, .32, .36},
                   {-2.8, 1.42, .2, .21},
                   {-3.5, 1.42, .14, .14},
                   {-4.2, 1.5, .13, .13}},
          .hips = {0, 1.65, .78, 1.14},
          .belly = {1.1, 1.55, .88, 1.32},
          .chest = {2.1, 1.45, .72, 1.04},
          .neck = {{2.75, 1.42, .48, .58}, {3.05, 1.45, .39, .45}, {3.35, 1.5, .34, .4}},
          .head = {.length = 1.15,
                   .pitch = 12,
                   .back = {.46, .42},
                   .middle = {.4, .33},
                   .snout = {.29, .23},
                   .jawDepth = .19,
                   .eyeZ = .44,
                   .eyeRadius = .058,
                   .beak = .86,
                   .crest = {.05, .1}},
          .hind = {{.8, 1.5, 0, .56},
                   {.98, .9, .34, .34},
                   {.95, .4, -.08, .24},
                   {.95, .2, 0, .25},
                   Foot::Pillar,
                   0,
                   3},
          .fore = {{.76, 1.3, 2.1, .44},
                   {1, .8, 1.8, .28},
                   {.95, .36, 2.15, .21},
                   {.95, .18, 2.2, .22},
                   Foot::Pillar,
                   0,
                   4},
          .hide = {0x8A5630, 0x9C8458, 0xE0CFA0, 0x2A1C12, 0x7A5A3A, 0xD89A2E, Pattern::Armour, .4},
          .adorn = adorn::Ankylosaurus,
          .deathRoll = 158};
}

Anatomy Stegosaurus() {
  return {
      .name = "Stegosaurus",
      .tail = {{-1.2, 2.55, .68, .5},
               {-2.2, 2.4, .45, .32},
               {-3.1, 2.25, .29, .21},
               {-3.9, 2.2, .18, .14},
               {-4.8, 2.3, .06, .06}},
      .hips = {0, 2.5, 1.02, .74},
      .belly = {1.1, 2.2, 1.15, .92},
      .chest = {2.1, 1.8, .82, .7},
      .neck = {{2.8, 1.55, .46, .38}, {3.3, 1.45, .31, .26}, {3.75, 1.5, .24, .21}},
      .head = {.length = .95,
               .pitch = 12,
               .back = {.37, .23},
               .middle = {.29, .17},
               .snout = {.21, .135},
               .jawDepth = .16,
               .eyeRadius = .058,
               .beak = .84},
      .hind = {{.6, 2.4, 0, .78},
               {.78, 1.35, .4, .38},
               {.74, .5, -.1, .25},
               {.74, .22, 0, .27},
               Foot::Pillar,
               0,
               3},
      .fore = {{.56, 1.55, 2.15, .44},
               {.78, .92, 1.84, .27},
               {.72, .38, 2.2, .19},
               {.72, .18, 2.25, .21},
               Foot::Pillar,
               0,
               4},
      .hide = {0x4A4A22, 0x8E9446, 0xE4DCAC, 0x30341A, 0xE8642A, 0xD89A2E, Pattern::Stripes, .7},
      .adorn = adorn::Stegosaurus,
      .sailHeight = 1.3};
}

Anatomy Apatosaurus() {
  return {
      .name = "Apatosaurus",
      .tail = {{-1.5, 3.2, .85, .7},
               {-2.9, 3, .55, .44},
               {-4.3, 2.8, .34, .27},
               {-5.6, 2.7, .2, .16},
               {-6.8, 2.8, .11, .1},
               {-8, 3.1, .05, .05}},
      .hips = {0, 3.2, 1.18, .98},
      .belly = {1.4, 3, 1.38, 1.22},
      .chest = {2.7, 3.1, 1.14, 1},
      .neck = {{3.8, 3.65, .74, .64},
               {4.7, 4.5, .53, .46},
               {5.3, 5.5, .4, .35},
               {5.75, 6.45, .32, .28},
               {6.3, 7.05, .28, .26}},
      .head = {.length = 1.15,
               .pitch = 14,
               .back = {.44, .26},
               .middle = {.33, .21},
               .snout = {.22, .19},
               .jawDepth = .16,
               .eyeRadius = .06},
      .hind = {{.8, 3.05, 0, .92},
               {.96, 1.7, .4, .5},
               {.92, .62, -.1, .36},
               {.92, .3, 0, .39},
               Foot::Pillar,
               0,
               4},
      .fore = {{.78, 2.8, 2.8, .68},
               {.96, 1.6, 2.42, .42},
               {.9, .6, 2.85, .31},
               {.9, .27, 2.9, .34},
               Foot::Pillar,
               0,
               3},
      .hide = {0x3E4A62, 0x7E8CA4, 0xDCDAD0, 0x2E384C, 0xC8A05A, 0x9A6A2E, Pattern::Blotches, .8},
      .adorn = adorn::Apatosaurus};
}

Anatomy Parasaurolophus() {
  return {
      .name = "Parasaurolophus",
      .scale = .9,
      .tail = {{-1.1, 2.45, .64, .4},
               {-2.1, 2.4, .46, .26},
               {-3, 2.3, .3, .17},
               {-3.8, 2.25, .17, .1},
               {-4.6, 2.25, .05, .04}},
      .hips = {0, 2.4, .82, .54},
      .belly = {1, 2.2, .92, .68},
      .chest = {1.9, 2.1, .72, .54},
      .neck = {{2.55, 2.25, .42, .33}, {2.95, 2.75, .3, .24}, {3.2, 3.3, .25, .21}},
      .head = {.length = 1.15,
               .pitch = 20,
               .back = {.36, .2},
               .middle = {.25, .13},
               .snout = {.14, .14},
               .jawDepth = .15,
               .eyeRadius = .055,
               .beak = .84,
               .crest = {.3, 0}},
      .hind = {{.48, 2.3, 0, .72},
               {.64, 1.4, .48, .33},
               {.58, .6, -.2, .18},
               {.56, .18, .05, .19},
               Foot::Talons,
               .36},
      .fore = {{.44, 1.8, 2, .32},
               {.58, 1.1, 1.7, .18},
               {.5, .42, 2.08, .11},
               {.5, .12, 2.14, .13},
               Foot::Pillar,
               0,
               3},
      .hide = {0x6A4426, 0xD0A458, 0xF4EACC, 0x4A2C1A, 0xD8402A, 0x9A6A2E, Pattern::Stripes, .55},
      .adorn = adorn::Parasaurolophus};
}

Anatomy Dimetrodon() {
  return {.name = "Dimetrodon",
          .tail = {{-.8, 1.08, .33, .3},
                   {-1.55, .92, .23, .19},
                   {-2.3, .72, .15, .12},
                   {-3, .56, .09, .08},
                   {-3.7, .5, .03, .03}},
          .hips = {0, 1.15, .44, .42},
          .belly = {.85, 1.1, .54, .54},
          .chest = {1.7, 1.15, .5, .48},
          .neck = {{2.2, 1.28, .4, .35}, {2.45, 1.42, .35, .3}, {2.7, 1.55, .32, .28}},
          .head = {.length = 1.2,
                   .back = {.44, .24},
                   .middle = {.38, .16},
                   .snout = {.29, .125},
                   .jawDepth = .18,
                   .eyeZ = .3,
                   .eyeRadius = .05,
                   .teeth = 11,
                   .toothLength = .1},
          .hind = {{.38, 1.05, 0, .36},
                   {.66, .68, .3, .2},
                   {.64, .28, -.08, .125},
                   {.66, .12, .05, .14},
                   Foot::Talons,
                   .28,
                   4},
          .fore = {{.4, 1.05, 1.75, .32},
                   {.7, .68, 1.46, .19},
                   {.64, .26, 1.8, .12},
                   {.64, .12, 1.88, .135},
                   Foot::Talons,
                   .25,
                   4},
          .hide = {0x3A3026, 0x7E6C4A, 0xD8C89C, 0x221C16, 0xF08A1E, 0xF7B41E, Pattern::Spots, .36},
          .adorn = adorn::Dimetrodon,
          .sailHeight = 1.5};
}

}  // namespace

Anatomy AnatomyOf(Species species) {
  constexpr Anatomy (*Tables[SpeciesCount])() = {
      Raptor,       Ankylosaurus, Orthros,     Trex,        Triceratops,     Ovi,
      Dilo,         Velociraptor, Spinosaurus, Carnotaurus, Apatosaurus,     Stegosaurus,
      FireBreather, FireBoss,     SmallRaptor, Dimetrodon,  Parasaurolophus, Gallimimus};
  return Tables[static_cast<int>(species)]();
}

}  // namespace fern::art
