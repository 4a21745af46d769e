#include <gtest/gtest.h>

#include "content/tables/GunTable.h"

namespace fern::content {
namespace {

TEST(GunTable, ADearerGunKillsFaster) {
  const auto power = [](const GunSpec& gun) { return gun.HardestCut() / gun.fireRate; };
  for (const RosterGun& one : GunRoster) {
    for (const RosterGun& other : GunRoster) {
      const GunSpec& dear = GunSpecOf(one.number);
      const GunSpec& cheap = GunSpecOf(other.number);
      EXPECT_TRUE(dear.price <= cheap.price || power(dear) > power(cheap))
          << one.name << " against " << other.name;
    }
  }
}

}  // namespace
}  // namespace fern::content
