#include "content/tables/SurvivalGroups.h"

#include <array>
#include <vector>

#include "game/shared/Scenes.h"

namespace fern::content {
namespace {

using enum Foe;
using enum Habit;

// A field is open to 49 m straight ahead, 43 m at 30 degrees, 36 m at 45 and 28 m at 60. Each level
// has just its kill target, so that nothing in it can be left alone.
// clang-format off
const std::array<std::vector<Post>, scenes::LevelCount> Groups{{
  // 1-5: the dinosaurs, and the first raptors one at a time.
  {{Ankylosaurus, 26, 6}},
  {{Triceratops, 27, -14}, {Ovi, 38, 18}},
  {{Dilo, 28, 16}, {Stalker, 26, -20}, {Ankylosaurus, 40, -4}},
  {{Springer, 19, -8}, {Orthros, 33, 20}, {Triceratops, 42, -18}},
  {{Leaper, 48, 4}, {Trex, 32, -20}, {Dilo, 38, 26}},
  // 6-10: fire, and the first boss.
  {{Drake, 27, 8}, {Ovi, 34, -24}, {Raptor, 46, 12}},
  {{Sprinter, 47, -10}, {Drake, 29, 22}, {Hatchling, 12, -12}, {Triceratops, 35, -26}},
  {{Raider, 47, 12}, {Lurker, 16, -30}, {Trex, 28, -8}, {Drake, 28, 30}},
  {{Leaper, 47, -12}, {Prowler, 19, 28}, {Orthros, 28, 4}, {Dilo, 33, -30}, {Drake, 38, 16}},
  {{Boss, 29, 0}, {Springer, 19, -30}, {Stalker, 23, 32}, {Ankylosaurus, 33, -24},
   {Velociraptor, 34, 26}},
  // 11-15: packs.
  {{Leaper, 48, -8}, {Sprinter, 45, 20}, {Drake, 28, -26}, {Trex, 29, 12}, {Ovi, 38, -14}},
  {{Raider, 46, -16}, {Springer, 19, 20}, {Hatchling, 11, 8}, {Drake, 26, -10}, {Drake, 29, 30},
   {Triceratops, 36, 4}},
  {{Boss, 29, 12}, {Leaper, 47, -12}, {Prowler, 19, -30}, {Lurker, 15, 36}, {Dilo, 32, -20},
   {Orthros, 40, 26}},
  {{Sprinter, 48, 6}, {Raider, 43, -26}, {Stalker, 19, 30}, {Drake, 28, -8}, {Trex, 33, 20},
   {Raptor, 46, -14}, {Ankylosaurus, 42, 4, Grazes}},
  {{Boss, 29, -10}, {Leaper, 47, 14}, {Springer, 19, 32}, {Hatchling, 10, -20}, {Drake, 29, 20},
   {Velociraptor, 36, -28}, {Triceratops, 44, 4, Grazes}},
  // 16-20: everything at once, under the bosses' fire.
  {{Leaper, 48, -4}, {Sprinter, 44, 24}, {Prowler, 19, -28}, {Drake, 27, 10}, {Drake, 36, -20},
   {Trex, 34, 28}, {Orthros, 44, 12}},
  {{Boss, 36, 2}, {Raider, 46, -18}, {Springer, 19, 24}, {Lurker, 15, -36}, {Drake, 28, -16},
   {Dilo, 34, 24}, {Ovi, 42, -26}, {Ankylosaurus, 45, 18, Grazes}},
  {{Boss, 38, -14}, {Leaper, 48, 6}, {Sprinter, 43, 28}, {Stalker, 19, -30}, {Drake, 28, 18},
   {Trex, 35, 0}, {Triceratops, 40, -30}, {Velociraptor, 46, 16, Grazes}},
  {{Boss, 36, 16}, {Raider, 48, -4}, {Leaper, 44, -24}, {Prowler, 19, 32}, {Hatchling, 10, -10},
   {Drake, 28, -14}, {Drake, 40, 4}, {Orthros, 36, -32}, {Dilo, 43, 26}},
  {{Boss, 29, -18}, {Boss, 38, 18}, {Leaper, 48, 2}, {Sprinter, 43, -28}, {Springer, 19, 30},
   {Stalker, 22, -38}, {Drake, 29, 6}, {Trex, 38, -6}, {Triceratops, 41, 32, Grazes}},
}};
// clang-format on

}  // namespace

std::span<const Post> SurvivalGroup(int level) { return Groups.at(level - 1); }

}  // namespace fern::content
