#include "content/tables/SurvivalGroups.h"

#include <array>
#include <vector>

#include "game/shared/Scenes.h"

namespace fern::content {
namespace {

using enum Foe;
using enum Habit;

// A field is open to 49 m straight ahead, 43 m at 30 degrees, 36 m at 45 and 28 m at 60. Each level
// has just its kill target, so that nothing in it can be left alone. Distance sets the pace: a few
// creatures come at once, those that advance from far off arrive as a second wave, and the rest
// wait until the player takes them on.
// clang-format off
const std::array<std::vector<Post>, scenes::LevelCount> Groups{{
  // 1-5: the dinosaurs, and the first raptors one at a time.
  {{Ankylosaurus, 34, 12}},
  {{Triceratops, 33, -16}, {Ovi, 42, 20}},
  {{Dilo, 31, 18}, {Stalker, 26, -24}, {Ankylosaurus, 44, -4}},
  {{Springer, 19, -18}, {Orthros, 35, 22}, {Triceratops, 45, -14}},
  {{Leaper, 48, 8}, {Trex, 34, -22}, {Dilo, 42, 26}},
  // 6-10: fire, and the first boss.
  {{Drake, 29, -14}, {Ovi, 35, 26}, {Raptor, 47, 8}},
  {{Sprinter, 47, -12}, {Drake, 29, 24}, {Hatchling, 12, -20}, {Triceratops, 40, -28}},
  {{Raider, 47, 14}, {Lurker, 16, -32}, {Trex, 33, -10}, {Drake, 29, 30}},
  {{Leaper, 47, -14}, {Prowler, 19, 28}, {Orthros, 35, 4}, {Dilo, 41, -30}, {Drake, 38, 18}},
  {{Boss, 29, 4}, {Springer, 19, -28}, {Stalker, 24, 34}, {Ankylosaurus, 38, -22},
   {Velociraptor, 42, 24}},
  // 11-15: packs.
  {{Leaper, 48, -8}, {Sprinter, 45, 20}, {Drake, 29, -26}, {Trex, 33, 12}, {Ovi, 45, -18}},
  {{Raider, 46, -16}, {Springer, 19, 22}, {Hatchling, 11, -8}, {Drake, 29, -12}, {Drake, 35, 30},
   {Triceratops, 40, 6}},
  {{Boss, 34, 14}, {Leaper, 47, -12}, {Prowler, 19, -30}, {Lurker, 15, 36}, {Dilo, 33, -22},
   {Orthros, 43, 28}},
  {{Sprinter, 48, 6}, {Raider, 43, -26}, {Stalker, 23, 34}, {Drake, 29, -8}, {Trex, 34, 22},
   {Raptor, 46, -16}, {Ankylosaurus, 42, 10, Grazes}},
  {{Boss, 36, -12}, {Leaper, 47, 14}, {Springer, 19, 30}, {Hatchling, 10, -24}, {Drake, 29, 18},
   {Velociraptor, 40, -30}, {Triceratops, 44, 4, Grazes}},
  // 16-20: thick hides, and most under a boss's fire.
  {{Leaper, 48, -4}, {Sprinter, 44, 24}, {Prowler, 19, -28}, {Drake, 29, 10}, {Drake, 36, -20},
   {Trex, 34, 30}, {Orthros, 44, 14}},
  {{Boss, 36, 2}, {Raider, 46, -18}, {Springer, 19, 24}, {Lurker, 15, -36}, {Drake, 29, -16},
   {Dilo, 36, 24}, {Ovi, 43, -28}, {Ankylosaurus, 45, 16, Grazes}},
  {{Boss, 38, -14}, {Leaper, 48, 6}, {Sprinter, 43, 28}, {Stalker, 23, -34}, {Drake, 29, 18},
   {Trex, 38, 0}, {Triceratops, 43, -28}, {Velociraptor, 46, 16, Grazes}},
  {{Boss, 38, 18}, {Raider, 48, -4}, {Leaper, 44, -24}, {Prowler, 23, 36}, {Hatchling, 12, -14},
   {Drake, 29, -14}, {Lurker, 18, 8}, {Orthros, 41, -32}, {Dilo, 46, 6, Grazes}},
  {{Boss, 36, -30}, {Boss, 41, 24}, {Leaper, 48, 6}, {Sprinter, 46, -16}, {Springer, 19, 28},
   {Stalker, 24, -42}, {Lurker, 17, -12}, {Drake, 29, 8}, {Trex, 44, -4}},
}};
// clang-format on

}  // namespace

std::span<const Post> SurvivalGroup(int level) { return Groups.at(level - 1); }

}  // namespace fern::content
