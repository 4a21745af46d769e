#include "game/archery/SpawnPaths.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/levelflow/LevelTables.h"

namespace fern {
namespace {

// A row for each level. Its first letter is the path with one creature left to kill, its second
// with two, and its last with that many or more. D is a double spawn.
constexpr std::array<std::string_view, scenes::LevelCount> Paths{
    "222311221",                                 // 1
    "11123322113",                               // 2
    "2211113322112",                             // 3
    "112233112233112",                           // 4
    "11223311223311221",                         // 5
    "1122331122331122113",                       // 6
    "11223311223311221132",                      // 7
    "11223311223311221133221",                   // 8
    "11223311223311221133223",                   // 9
    "1122331122331122113322333D",                // 10
    "1122331122331122113322333D",                // 11
    "1122331122331122113322333D",                // 12
    "1122331122331122113322333D",                // 13
    "111111223311223311221133322233D",           // 14
    "22331121112233112233112211332233D",         // 15
    "223311211122331122331122113322331",         // 16
    "223311211122331122331122113322331",         // 17
    "2233112111223311223311221133223311111112",  // 18
    "223311211122331122331122113322331111112",   // 19
    "223311211122331122331122113322331111112",   // 20
};

}  // namespace

std::vector<int> SpawnPaths(int level, int creaturesLeft) {
  if (!IsLevelNumber(level) || creaturesLeft <= 0) return {};
  const std::string_view row = Paths[level - 1];
  const char cell = row[std::min<size_t>(creaturesLeft, row.size()) - 1];
  return cell == 'D' ? std::vector{1, 3} : std::vector{cell - '0'};
}

Quat FacingPath(const Object& rig, const Object& pathStart) {
  const Vec3 angles = rig.EulerAngles();
  const float heading = Heading(Normalized(pathStart.Position() - rig.Position()));
  return Euler(angles.x, heading - 90, angles.z);
}

}  // namespace fern
