/*
 * Fires at dummies on a shooting range and checks when a shot becomes a bullet flight with its own
 * camera, and what that flight leaves behind. LastTarget sets up the kill count, a tap on Fire may
 * launch the bullet, Flies tells whether it did, and Ends lets time pass until the flight is over.
 * Survival is here the arcade game manager, whose static counts outlast a single level.
 */
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "support/Dummies.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

using Survival = GameManagerForArcadeMode;

// A survival level that one kill would win. Its controller only keeps the count.
struct LastTarget : ShootingRange {
  explicit LastTarget(int gun = 5) : ShootingRange(gun) {
    Object& controller = NewObject("Count");
    controller.SetActive(false);
    Survival::instance = controller.Add<Survival>();
    Survival::instance->TotalAnimal = 1;
    // The count is static, so a level built later in the same loop would otherwise start with the
    // previous one's kill.
    Survival::AnimalKilled = 0;
  }

  bool Flies() const { return static_cast<bool>(player.killCamera->Tempbullet); }
  // Also holds for a shot that never flew. The wait comes first, since normal time and the
  // camera's removal are due only once the flight is over.
  bool Ends() {
    return PassUntil([] { return !FireBullet::ActionBullet; }) && time::Scale() == 1 &&
           !Find("Bullet Camera");
  }
};

TEST(KillCamera, EitherTheShotOrTheBulletHurtsButNeverBothOrNeither) {
  // At 19.9 m ahead the line of sight is about 19.97 m, just too short; at 20 m it is about 20.07
  // m.
  struct Case {
    int gun;
    float distance;
    int killsNeeded;
    bool flies;
  };
  // The camera is 1.7 m up, so it is 20 m from a creature 19.93 m ahead.
  for (const Case& shot : {Case{5, 20, 1, true}, Case{4, 60, 1, true}, Case{5, 19.9F, 1, false},
                           Case{5, 40, 2, false}, Case{2, 40, 1, false}}) {
    SCOPED_TRACE(fmt::format("gun {} from {}", shot.gun, shot.distance));
    LastTarget level(shot.gun);
    Survival::instance->TotalAnimal = shot.killsNeeded;
    const Ref<AttackingAI> dino = AddDummy<AttackingAI>(shot.distance);
    level.Tap(Action::Fire);
    EXPECT_EQ(level.Flies(), shot.flies);
    // A full bar right after the shot means that the damage was left to the bullet.
    EXPECT_EQ(dino->HealthBar->FillAmount() == 1, shot.flies);
    EXPECT_TRUE(level.Ends());
    EXPECT_EQ(Survival::AnimalKilled, shot.flies ? 1 : 0);
  }
}

TEST(KillCamera, SlowsTimeHoldsTheTargetAndTheGunAndLeavesAPauseAlone) {
  LastTarget level;
  AttackingAI& dino = AddDummy<AttackingAI>(60, tags::AttackHead);
  // LastTarget does not reset this count, so the test compares with its value beforehand.
  const int headShots = Survival::HeadShots;
  level.Tap(Action::Zoom);
  level.Tap(Action::Fire);
  EXPECT_LT(time::Scale(), 0.1);
  EXPECT_FALSE(level.player.fpsPlayer->zoomed);
  EXPECT_FALSE(dino.rig.Anim->Enabled());
  level.Hold(Action::Fire, 2.5);
  EXPECT_EQ(level.Gun().bulletsLeft, level.Gun().bulletsPerClip - 1);

  // Stands for a pause in mid-flight: the slow motion must not overwrite the zero.
  time::SetScale(0);
  level.Pass(1);
  EXPECT_EQ(time::Scale(), 0);
  time::SetScale(1);
  // Waits for the bullet alone, not for Ends, because the camera must still exist to be measured.
  ASSERT_TRUE(level.PassUntil([&] { return !level.Flies(); }));
  EXPECT_EQ(Survival::HeadShots, headShots + 1);
  // Left behind short of the head that faces it, which is nearer than the middle of the body.
  const Vec3 head = dino.object.FindChild("Head")->Position();
  EXPECT_NEAR(Distance(Find("Bullet Camera")->Position(), head), 6.8, 0.25);
}

TEST(KillCamera, AFlightThatMeetsNothingEndsAndTheNextOneWorks) {
  const std::function<void(Object&)> mishaps[] = {
      [](Object& dino) { Destroy(dino); },
      [](Object& dino) {
        for (const auto& box : dino.GetAllInChildren<Collider>()) box->SetEnabled(false);
      }};
  for (const auto& mishap : mishaps) {
    LastTarget level;
    const Ref<AttackingAI> first = AddDummy<AttackingAI>(30);
    level.Tap(Action::Fire);
    mishap(first->object);
    EXPECT_TRUE(level.Ends());
    // Either the target was destroyed, or it is still alive and its animator, stopped for the
    // flight, runs again.
    EXPECT_TRUE(!first || (first->bodyDeathBool && first->rig.Anim->Enabled()));

    AddDummy<FlameAI>(40);
    level.Tap(Action::Fire);
    EXPECT_TRUE(level.Flies());
    EXPECT_TRUE(level.Ends());
    EXPECT_EQ(Survival::AnimalKilled, 1);
  }
}

TEST(KillCamera, StartsNeitherOnTheDeadNorOnARaptorBehindAnOldMark) {
  LastTarget level;
  AttackingAI& marked = AddDummy<AttackingAI>(50);
  marked.bodyDeathBool = false;
  level.Tap(Action::Fire);
  EXPECT_FALSE(level.Flies());

  // The marked creature counts as living again, but the raptor now stands nearer, takes the shot
  // and loses one of its three body hits.
  marked.bodyDeathBool = true;
  VelociraptorAI& raptor = AddDummy<VelociraptorAI>(30);
  raptor.bodyHitCounter = 3;
  level.Pass(1);
  level.Tap(Action::Fire);
  EXPECT_FALSE(level.Flies());
  EXPECT_EQ(raptor.bodyHitCounter, 2);
}

}  // namespace
}  // namespace fern
