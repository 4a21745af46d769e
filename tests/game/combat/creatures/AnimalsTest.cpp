/*
 * Tests the older creatures of the hunting levels, namely the beast, the prey and the harmless
 * animal, and with them the walkers between points and the camera shake. A creature is put a
 * number of metres ahead of the player, frames are run, and the outcome is read from GameManager's
 * static counters, the level's purse and the texts floating in the scene. Some tests set hit
 * counts or call the death methods directly, and one fires the real gun, so that aiming, collider
 * tags and scoring are covered together.
 */
#include "content/templates/Animals.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/creatures/AttackingBeastAI.h"
#include "game/combat/creatures/Effects.h"
#include "game/combat/creatures/Movers.h"
#include "game/combat/creatures/OtherAnimalAI.h"
#include "game/combat/creatures/SurvivalAI.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/SmoothMouseLook.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "support/Hunt.h"
#include "support/Stage.h"

namespace fern {
namespace {

using testing::ElementsAre;

// The texts in the order in which FindAll returns them. An empty list also serves as the sign that
// no shot has counted yet.
std::vector<std::string> FloatingTexts() {
  std::vector<std::string> texts;
  for (const auto& mesh : FindAll<TextMesh>()) texts.push_back(mesh->text);
  return texts;
}

TEST(Beast, MaulsByTheFrameButNotBehindThePausePanelAndFallsToTheFifthBodyHit) {
  Hunt hunt({.level = 2});
  auto& beast = *Spawn(content::Beast(), hunt.Ahead(20)).Get<AttackingBeastAI>();
  ASSERT_TRUE(hunt.WaitUntil([&] { return hunt.Health() < 100; }, 3));
  // With the frame that ended the wait this makes ten harmful frames. They take 4 health, or 0.4 a
  // frame.
  hunt.Frames(9);
  EXPECT_NEAR(hunt.Health(), 96, 0.01F);
  hunt.Tap("Pause");
  const float paused = hunt.Health();
  hunt.Wait(1);
  EXPECT_EQ(hunt.Health(), paused);
  hunt.Tap("RESUME");

  // Four hits leave the beast alive. It checks the count in its own update, so frames have to pass
  // before a fifth one shows.
  beast.HitBody = 4;
  hunt.Frames(2);
  EXPECT_EQ(GameManager::AnimalKilled, 0);
  ++beast.HitBody;
  hunt.Frames(2);
  EXPECT_EQ(GameManager::AnimalKilled, 1);
  EXPECT_EQ(hunt.level->purse.Score, 40);
  EXPECT_THAT(FloatingTexts(), ElementsAre("BODY SHOT", "+40"));
  EXPECT_TRUE(beast.AnimalCam->Enabled());
  hunt.Wait(4.1);
  EXPECT_FALSE(beast.AnimalCam->Enabled());
  EXPECT_THAT(FloatingTexts(), ElementsAre());
}

TEST(Prey, DashesOnceAlarmedAndCountsAsATargetWhateverTheLevelAsksFor) {
  Hunt hunt({.level = 2});
  auto& prey = *Spawn(content::Prey(), hunt.Ahead(55)).Get<SurvivalAI>();
  hunt.Frames(2);
  // A single point 15 metres beyond the prey keeps it walking, so that its calm speed of 2 can be
  // read before the alarm.
  prey.wander.WayPoints = {NewObject("Far", hunt.Ahead(70))};
  prey.wander.index = 0;
  hunt.Frames();
  EXPECT_EQ(prey.animal.agent->speed, 2);
  // This static flag alone raises the alarm, without a hit on this animal.
  GameManager::OneDeath = true;
  hunt.Frames();
  EXPECT_EQ(prey.animal.agent->speed, 8);
  prey.HedDeath();
  EXPECT_EQ(GameManager::AnimalKilled, 1);
  EXPECT_EQ(GameManager::HeadShots, 1);
  EXPECT_THAT(FloatingTexts(), ElementsAre("Head SHOT", "+80"));
}

TEST(HarmlessAnimal, ShootingItChangesNoScoreAndLeavesABody) {
  Hunt hunt;
  const Ref<OtherAnimalAI> animal = FindFirst<OtherAnimalAI>();
  animal->BodyDeath();
  // The text shows a loss of 10, yet neither the purse nor the counters change.
  EXPECT_THAT(FloatingTexts(), testing::Contains("-10"));
  hunt.Wait(1);
  // Noted after a second, when the fall is over. Six seconds later the body must still be there.
  const Vec3 fell = animal->object.Position();
  hunt.Wait(6);
  EXPECT_LT(Distance(animal->object.Position(), fell), 0.5F);
  EXPECT_EQ(hunt.level->purse.Score + GameManager::AnimalKilled + GameManager::BodyShots, 0);
}

TEST(HarmlessAnimal, IsHeardWalking) {
  Hunt hunt({.started = false});
  const auto feet = FindAll<AudioManager>();
  EXPECT_TRUE(hunt.WaitUntil([&] {
    return std::ranges::any_of(feet, [](auto each) { return each->Audio->IsPlaying(); });
  }));
}

TEST(OlderCreatures, EachTakesAShotByTheTagOfTheBoxThatIsStruck) {
  // One shot to try: which creature, whether to aim at its head, how many shots it should take and
  // which text should appear.
  struct Case {
    Template creature;
    bool atHead;
    int shots;
    std::string text;
  };
  Hunt hunt;
  for (const Case& shot :
       {Case{content::Beast(), false, 5, "BODY SHOT"}, Case{content::Beast(), true, 1, "Head SHOT"},
        Case{content::Prey(), false, 1, "BODY SHOT"}, Case{content::Prey(), true, 1, "Head SHOT"},
        Case{content::HarmlessAnimal(), false, 1, "-10"}}) {
    SCOPED_TRACE(shot.creature.name + ": " + shot.text);
    // Entering anew for each case clears away the texts and the creature of the case before.
    hunt.Enter({.level = 2});
    hunt.Wait(1);
    // A quarter turn from the player's own heading puts the creature side-on.
    Object& creature = Spawn(shot.creature, hunt.Ahead(12),
                             hunt.level->ground.Player->Rotation() * Euler(0, 90, 0));
    // Without animation and navigation the boxes stay where they are aimed at.
    creature.Get<ClipPlayer>()->SetEnabled(false);
    creature.Get<NavAgent>()->SetEnabled(false);
    hunt.Frames(2);
    const auto boxes = creature.GetAllInChildren<Collider>();
    const Ref<Collider> box = *std::ranges::find_if(boxes, [&](Ref<Collider> each) {
      // The head's box carries a tag of its own, while the body's box shares the creature's. The
      // result is used unchecked, so each creature needs both kinds.
      return (each->object.tag != creature.tag) == shot.atHead;
    });
    WeaponBehavior& gun = PlayerWeapons::Instance->CurrentGun();
    gun.shotSpread = 0;
    int fired = 0;
    // Stops at the first text, with the shot that caused it already counted, and gives up after
    // nine.
    for (; fired < 9 && FloatingTexts().empty(); ++fired) {
      const Vec3 angles =
          EulerAngles(LookRotation(box->Center() - Camera::Main()->object.Position()));
      // DeltaAngle makes the pitch signed, so 350 becomes -10, and the minus sign turns that into
      // 10 for Face.
      FindFirst<SmoothMouseLook>()->Face(angles.y, -DeltaAngle(0, angles.x));
      hunt.Wait(0.4);
      gun.Fire();
      hunt.Frames(2);
    }
    EXPECT_EQ(fired, shot.shots);
    EXPECT_THAT(FloatingTexts(), testing::Contains(shot.text));
  }
}

TEST(Movers, GoRoundTheirPointsInOrder) {
  Hunt hunt({.started = false});
  std::vector<Ref<Object>> points;
  for (const float metres : {30, 40, 50})
    points.emplace_back(NewObject("Point", hunt.Ahead(metres)));
  Ref<movetowards> timed;
  Ref<Patrol_P> patrol;
  Build([&] {
    timed = NewObject("Timed", hunt.Ahead(20)).Add<movetowards>();
    timed->navAgent = timed->object.Add<NavAgent>();
    timed->behaviourType = movetowards::BehaviourType::Running;
    timed->runningSpeed = 4;
    // Without avoidance neither walker is pushed aside by others, so the timing depends on the
    // path alone.
    timed->navAgent->avoidance = false;
    timed->path = points;
    patrol = NewObject("Patrol", hunt.Ahead(10)).Add<Patrol_P>();
    patrol->object.Add<NavAgent>().avoidance = false;
    patrol->points = points;
  });
  // Starts with the first destination, point 1. After that only changes are noted, not every
  // frame.
  std::vector<int> turns{1};
  hunt.afterFrame = [&] {
    if (patrol->destPoint != turns.back()) turns.push_back(patrol->destPoint);
  };
  // Each round lasts 9.9 seconds. At speed 4 even the way back from 50 to 30 metres takes about 5,
  // so the walker has arrived in time, and the last 0 shows that it starts over.
  for (const int point : {0, 1, 2, 0}) {
    hunt.Wait(9.9);
    EXPECT_LT(Length(Flat(timed->object.Position() - points[point]->Position())), 2.1F);
  }
  // Cuts off later laps. A list that is too short would be filled up with 0, and the 2 expected at
  // the end would fail.
  turns.resize(5);
  EXPECT_THAT(turns, ElementsAre(1, 2, 0, 1, 2));
}

TEST(CameraShake, StaysWithinItsAmountAndComesBackExactly) {
  Stage stage;
  const Vec3 home(1, 2, 3);
  auto& shake = NewObject("Camera", home).Add<CameraShake>();
  shake.ShakeAmount = 0.5F;
  shake.DecreaseFactor = 1;
  shake.Shake = 0.2F;
  // Of the 0.2 to shake, 0.1 is left after this pass, so the camera is still off its place. The
  // next pass uses up the rest.
  stage.Pass(0.1);
  EXPECT_NE(shake.object.Position(), home);
  EXPECT_TRUE(Near(shake.object.Position(), home, 0.5F));
  stage.Pass(0.2);
  EXPECT_EQ(shake.object.Position(), home);
}

}  // namespace
}  // namespace fern
