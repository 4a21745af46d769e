/*
 * Compares the guns of GunRoster pair by pair, in both orders, by their hardest cut divided by
 * `fireRate`.
 */
#include <gtest/gtest.h>

#include "content/tables/GunTable.h"

namespace fern::content {
namespace {

TEST(GunTable, ADearerGunKillsFaster) {
  const auto power = [](const GunStats& gun) { return gun.HardestCut() / gun.fireRate; };
  for (const RosterGun& one : GunRoster) {
    for (const RosterGun& other : GunRoster) {
      const GunStats& dear = GunStatsOf(one.number);
      const GunStats& cheap = GunStatsOf(other.number);
      // Guns of equal price pass whatever their power, which also covers a gun compared with
      // itself.
      EXPECT_TRUE(dear.price <= cheap.price || power(dear) > power(cheap))
          << one.name << " against " << other.name;
    }
  }
}

}  // namespace
}  // namespace fern::content
