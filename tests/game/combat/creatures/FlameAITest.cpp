/*
 * Stages fights between the player and one flame-breathing creature, and judges them by health,
 * positions and kill counts. Each test builds its own Survival, brings a creature in with Meet,
 * and then lets game time run through Wait or WaitUntil before it looks at the outcome. A bite and
 * a flame both cost 7 health, so 93 means one hit and 86 two. Some tests skip the shooting and
 * call BodyDeath, HeadDeath or SpawnVFX directly.
 */
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/weapons/CreatureHits.h"
#include "game/shared/Layers.h"
#include "support/Survival.h"

namespace fern {
namespace {

using Level = Survival::Level;

bool IsAflame() { return static_cast<bool>(FindFirst<FlameDamage>()); }

TEST(FlameAI, ChasesToTenMetresAndEachFlameBurnsOnceUnlessItIsDodged) {
  Survival game(0);
  auto& drake = game.Meet<FlameAI>(6, "FireBreather");
  ASSERT_TRUE(game.WaitUntil(IsAflame));
  EXPECT_NEAR(game.DistanceTo(drake), 10, 0.7F);
  game.Wait(1.55);
  EXPECT_EQ(game.Health(), 93);
  game.Wait(0.1);
  // The first flame has burnt by now. Two metres sideways takes the player off the line, so health
  // that stays at 93 shows both that this flame burns no second time and that the next one misses.
  game.level->Player->SetPosition(game.level->Player->Position() + drake.object.Right() * 2.0F);
  game.Wait(1.4);
  EXPECT_EQ(game.Health(), 93);
}

TEST(FlameAI, FindsAPlayerAgainWhoHasSteppedOutOfItsWay) {
  Survival game(0);
  auto& drake = game.Meet<FlameAI>(6, "FireBreather");
  // 13 m is still short of the 10 m at which it breathes, so the player steps aside during the
  // charge.
  ASSERT_TRUE(game.WaitUntil([&] { return game.DistanceTo(drake) < 13; }));
  game.level->Player->SetPosition(game.level->Player->Position() + drake.object.Right() * 5.0F);
  EXPECT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
}

// The boss turns after a player who steps aside: its flames go on leaving its mouth and turn
// with it, but not as its head rears and dips with the breath, and what burns keeps to the line
// on which it was lit, and lands where that line meets the ground.
TEST(FlameAI, AJetPoursFromTheTurningMouthWhileItsFrontKeepsItsLineAndSplashes) {
  Survival game(0);
  auto& boss = game.Meet<FlameAI>(20, "FireBoss");
  game.StandOff(boss, 25);
  ASSERT_TRUE(game.WaitUntil(IsAflame));
  game.Wait(0);
  const Ref<FlameDamage> front = FindFirst<FlameDamage>();
  const Ref<FlameJet> jet = FindFirst<FlameJet>();
  ASSERT_TRUE(front && jet);
  const Vec3 line = front->object.Forward();
  // Undoing the body's rotation leaves the jet's aim relative to the body: a turn of the whole
  // boss cancels out, while a nod of the head would show.
  const auto aimInBody = [&] {
    return glm::inverse(boss.object.Rotation()) * jet->object.Rotation();
  };
  const Quat aimWhenLit = aimInBody();
  const float headingWhenLit = Heading(boss.object.Forward());
  const float dipWhenLit = boss.firePoint->Forward().y;
  game.level->Player->SetPosition(game.level->Player->Position() + boss.object.Right() * 6.0F);
  float nod = 0;
  for (int step = 0; step < 12; ++step) {
    game.Wait(0.1);
    ASSERT_TRUE(front && jet);
    EXPECT_LT(Distance(front->object.Forward(), line), 0.001F);
    EXPECT_LT(Distance(jet->object.Position(), boss.firePoint->Position()), 0.05F);
    // A quaternion and its negative are the same rotation, hence the absolute value; 0.9999 allows
    // about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(aimInBody(), aimWhenLit)), 0.9999F);
    nod = std::max(nod, std::abs(boss.firePoint->Forward().y - dipWhenLit));
  }
  // The steady aim above proves something only if the body really turned and the head really
  // nodded meanwhile.
  EXPECT_GT(std::abs(DeltaAngle(headingWhenLit, Heading(boss.object.Forward()))), 5);
  EXPECT_GT(nod, 0.15F);

  // It lands where its line meets the ground.
  const Ref<FlameLanding> landing = FindFirst<FlameLanding>();
  ASSERT_TRUE(game.WaitUntil([&] { return !landing->Enabled(); }));
  const Ref<ParticleSystem> splash = landing->object.GetInChildren<ParticleSystem>();
  EXPECT_TRUE(splash->IsPlaying());
  const Vec3 spot = landing->object.Position();
  EXPECT_NEAR(spot.y, 0, 0.05F);
  game.Wait(0.5);
  EXPECT_EQ(landing->object.Position(), spot);
  EXPECT_GT(Distance(front->object.Position(), spot), 5);
}

TEST(FlameAI, BitesInsteadFromCloseBy) {
  Survival game(0);
  game.StandOff(game.Meet<FlameAI>(6, "FireBreather"), 2.5F);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Health() == 93; }));
  // A bite costs as much as a flame, so the absence of flames is what tells them apart.
  EXPECT_FALSE(IsAflame());
}

TEST(FlameAI, HealsFarFromThePlayerUnlessAShotHasSetItChasing) {
  Survival game(0);
  auto& drake = game.Meet<FlameAI>(9, "FireBreather");
  drake.HealthBar->SetFillAmount(0.5F);
  game.Wait(1);
  EXPECT_EQ(drake.HealthBar->FillAmount(), 1);
  EXPECT_GT(game.DistanceTo(drake), 37);
  ShootDinosaur(drake.object, 0, /*longGun=*/true);
  ASSERT_TRUE(game.WaitUntil([&] { return game.DistanceTo(drake) < 20; }));
  // The bar had healed to 1 and the shot took a quarter. Still reading 0.75 after the chase shows
  // that healing has stopped.
  EXPECT_FLOAT_EQ(drake.HealthBar->FillAmount(), 0.75F);
}

TEST(FlameAI, ABossSeesFarOnlyFromAHitUntilThePlayerTakesCover) {
  Survival game(0);
  auto& boss = game.Meet<FlameAI>(20, "FireBoss");
  const Vec3 post = boss.object.Position();
  EXPECT_FALSE(game.WaitUntil(IsAflame, 3));
  boss.BodyDeath();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Health() == 93; }));

  // A tenth of the way from the player to the boss, so the rock stands close in front of the
  // player.
  Object& rock = NewObject("Rock", Lerp(game.level->Player->Position(), post, 0.1F));
  rock.layer = layers::SightBlocker;
  rock.Add<Collider>(Collider::Box{{3, 8, 3}});
  game.Wait(4);
  // With the rock gone the view is open again, yet health must hold for 4 more seconds: cover ends
  // the long sight that the hit gave, rather than just interrupting it.
  Destroy(rock);
  game.Wait(4);
  EXPECT_EQ(game.Health(), 93);

  game.StandOff(boss, 25);
  EXPECT_TRUE(game.WaitUntil([&] { return game.Health() == 86; }));
  EXPECT_EQ(boss.object.Position(), post);
}

TEST(FlameAI, UsesItsFlamesInTurnAndTheLastTwice) {
  Survival game(0);
  auto& drake = game.Meet<FlameAI>(9, "FireBreather");
  std::string order;
  drake.VFXs.clear();
  for (const char digit : {'0', '1', '2'}) {
    drake.VFXs.push_back({"Flame", [&order, digit](Object&) { order += digit; }});
  }
  for (int i = 0; i < 8; ++i) drake.SpawnVFX();
  // The turn starts at the second effect and runs 1, 2, 2, 0, so eight calls make two full rounds.
  EXPECT_EQ(order, "12201220");
}

TEST(FlameAI, AKillCountsOnceAndGivesExperienceButNoRunningScore) {
  Survival game(0);
  // Held by Ref because the kill destroys the creature, and the last check asks whether it is
  // gone.
  const Ref drake(game.Meet<FlameAI>(9, "FireBreather"));
  drake->HealthBar->SetFillAmount(0.01F);
  drake->HeadDeath();
  EXPECT_EQ(Level::AnimalKilled, 0);
  drake->HealthBar->SetFillAmount(0);
  drake->HeadDeath();
  drake->BodyDeath();
  EXPECT_EQ(Level::AnimalKilled, 1);
  EXPECT_EQ(Level::HeadShots, 1);
  EXPECT_EQ(store::GetInt(keys::TotalXP), 10);
  EXPECT_EQ(game.level->purse.Score, 0);
  game.Wait(1.1);
  EXPECT_FALSE(drake);
}

}  // namespace
}  // namespace fern
