/*
 * Keeps the guns' figures in one constant table and derives from them what a hunt and the shop
 * need. GunStatsOf turns a gun number, counted from 1, into a table entry. Reserve and the damage
 * bar of RatingsOf both rest on HardestCut, so a change to that formula shifts ammunition and
 * ratings together.
 */
#include "content/tables/GunTable.h"

#include "engine/core/Math.h"

namespace fern::content {
namespace {

using enum sounds::GunClass;

// One series of twenty hunts pays for about the first ten guns. The last is a long-term aim:
// about what the whole of the archery mode pays.
// clang-format off
constexpr std::array<GunStats, GunCount> Guns{{
  // kind   price damage pellets rate magazine reload spread range zoom kick
  {Shotgun,     0, 0.5F,  7, 0.8F,    8, 0.46F, 0.04F,   90, 48, 8,
   "A pump-action that throws seven pellets. Let them come close."},
  {Smg,         0, 0.8F,  1, 0.1F,   30, 1.9F,  0.014F, 130, 42, 1.3F,
   "Light, steady and forgiving. Every hunter's first gun."},
  {Rifle,     400, 1.3F,  1, 0.115F, 30, 2.1F,  0.013F, 180, 38, 2,
   "Hits hard and kicks back. It works in any mud."},
  {Rifle,     600, 1.15F, 1, 0.095F, 30, 1.9F,  0.01F,  190, 36, 1.5F,
   "A quick, accurate carbine that is at home at any distance."},
  {Sniper,    800, 15,    1, 0.85F,   8, 2.3F,  0.004F, 350, 16, 6,
   "A light bolt-action with a clear scope. Strike before they scent you."},
  {Sniper,   1200, 24,    1, 1.15F,   6, 2.5F,  0.003F, 450, 11, 9,
   "Built to stop lorries. Little walks away from a second round."},
  {Rifle,    1400, 1.35F, 1, 0.082F, 32, 1.7F,  0.011F, 190, 37, 1.4F,
   "A short rifle for thick jungle, fast on the trigger and on the reload."},
  {Rifle,    1600, 1.6F,  1, 0.088F, 30, 1.8F,  0.009F, 200, 34, 1.4F,
   "Compact and calm. It holds its line through a whole magazine."},
  {Rifle,    1900, 1.7F,  1, 0.085F, 30, 1.75F, 0.008F, 210, 33, 1.4F,
   "A professional's rifle, with no weak side."},
  {Rifle,    2600, 2.4F,  1, 0.105F, 30, 1.85F, 0.008F, 230, 31, 1.8F,
   "Heavy rounds at an even pace, for thick hides."},
  {Rifle,    3600, 2.15F, 1, 0.09F,  35, 1.7F,  0.007F, 230, 31, 1.5F,
   "A long barrel and a deep magazine. It reaches across any clearing."},
  {Smg,      5000, 1.4F,  1, 0.062F, 50, 1.5F,  0.011F, 160, 40, 0.9F,
   "Fifty rounds in three seconds. Made for packs."},
  {Shotgun,  7000, 1.3F,  8, 0.42F,  10, 0.34F, 0.03F,  110, 45, 6,
   "A self-loader with a tight choke. It ends a charge."},
  {Smg,     10000, 2,     1, 0.07F,  45, 1.45F, 0.008F, 180, 36, 0.9F,
   "The old favourite, rebuilt: hotter rounds and hardly a kick."},
  {Rifle,   14000, 3.3F,  1, 0.1F,   40, 1.75F, 0.008F, 240, 31, 1.7F,
   "All of the old punch and more, with the kick tamed."},
  {Rifle,   20000, 2.6F,  1, 0.076F, 42, 1.45F, 0.007F, 240, 31, 1.2F,
   "The fastest rifle there is, and still easy to hold on a head."},
  {Rifle,   28000, 4.5F,  1, 0.115F, 35, 1.65F, 0.005F, 300, 25, 1.8F,
   "A marksman's rifle with a full-automatic trigger. Every round counts."},
  {Rifle,   40000, 3.3F,  1, 0.078F, 50, 1.4F,  0.005F, 300, 26, 1.1F,
   "The finest gun that coins can buy. Nothing here is its match."},
}};
// clang-format on

// The values span a factor of ten and more, so the bars grow by ratios.
int Rating(float value, float worst, float best) {
  // The worst value gives 20 and the best 100. Smaller may be better, since both logarithms then
  // change sign together. A cut of 0.026 between 0.02 and 0.49 gives ln 1.3 / ln 24.5, about 0.08,
  // and so 26. Values must be above zero.
  return static_cast<int>(Lerp(20, 100, std::log(value / worst) / std::log(best / worst)));
}

}  // namespace

// The first shotgun takes (0.01 + 0.5 / 50) * 7 = 0.14 of a bar.
float GunStats::HardestCut() const { return (0.01F + damage / 50) * static_cast<float>(pellets); }

int GunStats::Reserve() const {
  const float shareThatHits = pellets > 1 ? 0.3F : 0.55F;
  // Twenty full health bars, divided by what an average shot takes. For the first shotgun that is
  // 20 / (0.14 * 0.3), about 476 shells.
  const float rounds = 20 / (HardestCut() * shareThatHits);
  // Rounds up to whole magazines: 476 shells in eights become 60 magazines, or 480.
  return static_cast<int>(std::ceil(rounds / static_cast<float>(magazine))) * magazine;
}

// Number 0 becomes index -1, which at() sees as a huge one, so it throws too.
const GunStats& GunStatsOf(int number) { return Guns.at(number - 1); }

GunRatings RatingsOf(int number) {
  const GunStats& gun = GunStatsOf(number);
  // Shotguns load shell by shell, so theirs is multiplied: 0.46 s * 8 = 3.68 s.
  const float fullReload = gun.reloadTime * static_cast<float>(gun.pellets > 1 ? gun.magazine : 1);
  // Filled by position, and all six are ints, so a swapped pair would still compile. A gun beyond
  // one of these ends needs that end moved.
  return {Rating(gun.HardestCut(), 0.02F, 0.49F),
          Rating(gun.fireRate, 1.15F, 0.062F),
          Rating(gun.spread, 0.04F, 0.003F),
          Rating(fullReload, 3.7F, 1.3F),
          Rating(gun.zoomFov, 48, 11),
          Rating(gun.range, 90, 450)};
}

}  // namespace fern::content
