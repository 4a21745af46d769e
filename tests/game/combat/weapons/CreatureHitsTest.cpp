/*
 * Fires single shots at creature dummies and checks what each one loses. The setup callback fixes
 * the gun's damage before the shot, so a health bar's loss depends on the box that was hit, the
 * gun and the kind of creature. The raptor is checked through its hit counter instead.
 */
#include "support/Dummies.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

constexpr int Smg = 2;
constexpr int Rifle = 4;
constexpr int Sniper = 5;

void DealTen(WeaponBehavior& gun) { gun.damage = 10; }

TEST(CreatureHits, AShotTakesTheLevelsShareAndAFiftiethOfItsDamage) {
  struct Case {
    int gun;
    std::string_view box;
    float fromAttacker;
    float fromFireBreather;
  };
  // With damage 10 the fiftieth is 0.2, so the attacker's 0.3 for a body hit leaves 0.1 as the
  // level's share. The fire breather loses 0.1 less to the rifle and the sniper.
  for (const Case& shot :
       {Case{Smg, tags::AttackBody, 0.3F, 0.3F}, Case{Smg, tags::AttackHead, 0.5F, 0.5F},
        Case{Rifle, tags::AttackBody, 0.3F, 0.2F}, Case{Sniper, tags::AttackHead, 0.5F, 0.4F}}) {
    SCOPED_TRACE(fmt::format("gun {} at {}", shot.gun, shot.box));
    ShootingRange range(shot.gun, DealTen);
    AttackingAI& attacker = AddDummy<AttackingAI>(10, shot.box);
    range.Tap(Action::Fire);
    EXPECT_NEAR(1 - attacker.HealthBar->FillAmount(), shot.fromAttacker, 1e-5);
    EXPECT_EQ(attacker.inRangeOnce, shot.gun == Smg);

    range.Pass(1);
    // Placed at 5, it stands in front of the attacker still waiting at 10 and takes the second
    // shot.
    FlameAI& fireBreather = AddDummy<FlameAI>(5, shot.box);
    range.Tap(Action::Fire);
    EXPECT_NEAR(1 - fireBreather.HealthBar->FillAmount(), shot.fromFireBreather, 1e-5);
    EXPECT_TRUE(fireBreather.DinoShot);
  }
}

TEST(CreatureHits, EveryKindOfGunHurtsARaptorThoughTheAimNeverMarksOne) {
  for (const int gun : {Smg, Rifle, Sniper}) {
    ShootingRange range(gun);
    VelociraptorAI& raptor = AddDummy<VelociraptorAI>(10);
    raptor.bodyHitCounter = 3;
    range.Tap(Action::Fire);
    EXPECT_EQ(raptor.bodyHitCounter, 2);
  }
}

}  // namespace
}  // namespace fern
