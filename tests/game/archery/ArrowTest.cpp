/*
 * Plays the archer, his arrows, the raiders and the goblins in whole levels run by Siege, with a
 * bot or single taps doing the aiming. Most tests drive the level through input or a prepared hit
 * and then read the outcome from the health, the score and the texts on screen. Many waits sit
 * just past a delay in the game, so changing such a delay moves them too. The goblin and camera
 * tests at the end partly do without a level and build their few objects on a bare Stage.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/archery/Arrow.h"
#include "game/archery/Goblins.h"
#include "game/archery/legacy/FollowArrow.h"
#include "support/Siege.h"

namespace fern {
namespace {

// Looked up afresh on every call, so it is still right after a test has begun another level.
PlayerArcher& Archer() { return *Siege::Level().playerArcher; }

// Each piece counts as an endless straight line, as t is not held between 0 and 1. With fewer than
// two points the result is 1e9, which fails any sensible bound.
float DistanceToLine(Vec3 point, const std::vector<Vec3>& line) {
  float nearest = 1e9F;
  for (size_t i = 1; i < line.size(); ++i) {
    const Vec3 piece = line[i] - line[i - 1];
    const float t = glm::dot(point - line[i - 1], piece) / glm::dot(piece, piece);
    nearest = std::min(nearest, Distance(point, Lerp(line[i - 1], line[i], t)));
  }
  return nearest;
}

TEST(Archer, ArrowsFlyAlongTheArcAtAnyAimAndAMissIsRemoved) {
  // No creatures come in level 21, so nothing gets in the way of the arrows.
  Siege siege(21);
  playtest::ArcheryBot thumb(siege);
  for (const float aim : {-80.0F, -20.0F, 12.5F}) {
    thumb.Draw();
    thumb.DragTo(aim);
    siege.Wait(1);
    // Aiming down stops at the archer's limit, so -80 is compared with that limit, while 12.5
    // stays as it is.
    const float limited = std::max<float>(aim, -Archer().data->maxAimRotation);
    // A copy, because loosing the arrow empties the line while the flight is still to be compared
    // with it.
    const std::vector<Vec3> arc = Archer().lineRenderer->points;
    ASSERT_GT(arc.size(), 7U);
    EXPECT_NEAR(glm::degrees(std::asin(Normalized(arc[1] - arc[0]).y)), limited, 0.5F);

    thumb.Loose();
    EXPECT_TRUE(Archer().lineRenderer->points.empty());
    const Ref<Arrow> arrow = FindFirst<Arrow>();
    // Below the last point there is no arc left to compare with, so the check ends there.
    for (; arrow->object.Position().y > arc.back().y; siege.Frames()) {
      ASSERT_LT(DistanceToLine(arrow->object.Position(), arc), 0.03F);
    }
    EXPECT_TRUE(siege.WaitUntil([&] { return !arrow; }));
    EXPECT_LT(std::abs(Archer().zRotation), 1);
  }
}

TEST(Archer, ShootsNeitherFromAButtonNorWhilePausedNorBeforeHeHasReloaded) {
  Siege siege(21);
  siege.Wait(2.1);
  const Vec2 open(900, 300);
  ASSERT_TRUE(siege.Tap("NormalArrow"));
  time::SetScale(0);
  siege.TapAt(open);
  // The clock runs again before the check, which covers both the tap on the button and the tap
  // during the pause.
  time::SetScale(1);
  EXPECT_FALSE(FindFirst<Arrow>());

  siege.TapAt(open);
  // The second tap comes too soon and is ignored. After 0.7 seconds another one shoots, while the
  // first arrow still exists.
  siege.TapAt(open);
  EXPECT_EQ(FindAll<Arrow>().size(), 1U);
  siege.Wait(0.7);
  siege.TapAt(open);
  EXPECT_EQ(FindAll<Arrow>().size(), 2U);
}

TEST(Archer, HoldsHisAimThroughAPause) {
  Siege siege(21);
  playtest::ArcheryBot thumb(siege);
  thumb.Draw();
  thumb.DragTo(20);
  siege.Wait(1);
  const Vec3 aim = Archer().chest->Right();
  Siege::Level().PauseButtonfn();
  siege.Frames(7);
  EXPECT_TRUE(Near(Archer().chest->Right(), aim));
}

TEST(Archer, TheArcIsRedOnACreatureAndWhiteOnTheGround) {
  Siege siege(1, true);
  siege.Wait(15);
  playtest::ArcheryBot thumb(siege);
  thumb.Draw();
  // The ground comes second, which also shows that the red is taken back.
  for (const bool onTarget : {true, false}) {
    thumb.DragTo(onTarget ? thumb.AimAt(siege.Creature()) : -40);
    siege.Frames(3);
    EXPECT_EQ(Archer().lineRenderer->material.color, onTarget ? colors::Red : colors::White);
  }
}

TEST(Archer, AMousePressDismissesTheOpeningHint) {
  Siege siege(1);
  siege.Wait(1.5);
  EXPECT_TRUE(Siege::Level().TutorialPanel->ActiveSelf());
  input::Push(events::MouseMove{{640, 560}});
  // The button is never released, so the same press that closes the hint goes on to draw the bow,
  // and the arc stays visible.
  input::Push(events::KeyDown{Key::MouseLeft});
  siege.Frames(2);
  EXPECT_FALSE(Siege::Level().TutorialPanel->ActiveSelf());
  EXPECT_FALSE(Archer().lineRenderer->points.empty());
}

TEST(TowerRaiders, EveryKindBitesOnceASwingAndCanBeShotWhileItDoes) {
  Siege siege(16);
  Slider& tower = *Siege::Level().HealthSlider;
  // Far more than seven raiders can bite off, so the tower stands through all kinds.
  tower.SetRange(0, 5000);
  tower.SetValue(5000);
  playtest::ArcheryBot bot(siege);
  for (int kind = 0; kind < 7; ++kind) {
    const Ref<TDDinoAI> dino = siege.Bring(kind, kind % 3 + 1);
    SCOPED_TRACE(dino->object.name);
    const float whole = tower.Value();
    ASSERT_TRUE(siege.WaitUntil([&] { return tower.Value() < whole; }, 25));
    // The first bite has just landed, and three and a half swings add three more, with half a
    // swing to spare either way. That makes 4 bites of 20, or 80.
    siege.Wait(3.5 * dino->Anim->State("Attack").Length());
    EXPECT_EQ(whole - tower.Value(), 4 * 20);

    for (int shot = 0; shot < 4 && dino->CurrentHealth == 100; ++shot) bot.Step();
    EXPECT_LT(dino->CurrentHealth, 100);
    // A dead raider lies there for about three seconds; it has to be gone before the next kind
    // comes.
    siege.Wait(dino->Die ? 3.2 : 0);
  }
}

TEST(Arrow, WoundsOnceHoweverManyBoxesItCrossesAndPaysByTheLastHit) {
  Siege siege(1);
  TDManager& level = Siege::Level();
  const Ref<TDDinoAI> dino = siege.Bring(Siege::Carnotaurus);
  siege.Hit(*dino, tags::AttackBody);
  // A body hit takes 45, so the health goes from 100 to 55 and then to 10. Points come only with
  // the death.
  EXPECT_EQ(dino->CurrentHealth, 55);
  EXPECT_EQ(level.HealthBarOfDino->Value(), 55);
  EXPECT_EQ(level.Score, 0);

  // It dies with 10 left, and a further arrow changes nothing.
  siege.Hit(*dino, tags::AttackBody);
  siege.Hit(*dino, tags::AttackHead);
  EXPECT_TRUE(dino->Die && dino->Anim->IsPlaying("Death"));
  // The pay for a body shot. The later arrow to the head neither raises it nor swaps the picture.
  EXPECT_EQ(level.ScoreText->text, "40");
  EXPECT_TRUE(level.BodyShotImage->ActiveSelf());
  siege.Wait(3.1);
  EXPECT_FALSE(dino || level.BodyShotImage->ActiveSelf());
  // The first number counts those still to be killed, not those already dead.
  EXPECT_EQ(level.KilledText->text, "9  /  10");
}

TEST(Arrow, FireAndIceKillOutrightAndAreCountedWhereverTheyStrike) {
  Siege siege(2);
  TDManager& level = Siege::Level();
  siege.Hit(siege.Bring(Siege::Apatosaurus), tags::AttackBody, TDManager::FireIndex);
  EXPECT_EQ(level.Score, 50);
  const Ref<TDDinoAI> frozen = siege.Bring(Siege::Triceratops);
  siege.Hit(*frozen, tags::AttackHead, TDManager::IceIndex);
  EXPECT_EQ(level.Score, 150);
  siege.Wait(1.2);
  EXPECT_TRUE(frozen->FreezArea->ActiveSelf() && !frozen->Anim->IsPlaying("Death"));

  // Lands where no creature stands but is still used up: of 3 ice arrows 1 is left, and of 3 fire
  // arrows 2.
  siege.Drop(TDManager::IceIndex, {-8, 0, 0});
  EXPECT_EQ(level.FireArrowsLeftText->text, "2");
  EXPECT_EQ(level.FreezArrowsLeftText->text, "1");
  siege.Wait(3.2);
  EXPECT_FALSE(frozen || Find("FreezeArea(Clone)") || Find("Explosion(Clone)"));
}

TEST(Arrow, AnEmptyQuiverGivesWayToArrowsThatAreReallyNormal) {
  Siege siege(2);
  TDManager& level = Siege::Level();
  ASSERT_TRUE(siege.Tap("FireArrow"));
  EXPECT_EQ(Archer().arrow.name, "FireArrow");
  // One more than he has: shot while the last was still in the air.
  for (int shot = 0; shot < 4; ++shot) siege.Drop(TDManager::FireIndex, {-8, 0, 0});
  // The fourth arrow does not push the count below zero.
  EXPECT_EQ(level.FireArrowsLeftText->text, "0");
  ASSERT_TRUE(siege.Tap("FireArrow"));
  EXPECT_TRUE(level.NotEnoughArrow->ActiveSelf());
  EXPECT_EQ(Archer().arrow.name, "Arrow");

  TDDinoAI& dino = siege.Bring(Siege::Carnotaurus);
  // Taking only 45 proves that the arrow itself is a normal one; fire would have killed outright.
  siege.Hit(dino, tags::AttackBody);
  EXPECT_EQ(dino.CurrentHealth, 55);

  // The choice of ice does not outlast the level: the next one starts with the normal arrow.
  ASSERT_TRUE(siege.Tap("IceArrow"));
  siege.Begin(1);
  EXPECT_EQ(Archer().arrow.name, "Arrow");
}

TEST(Goblin, ThrowsAtMostEveryTwoSecondsAndItsArrowRestsAtTheHitPoint) {
  Stage stage;
  NewObject("HitPoint", {0, 0, 12});
  Object& goblin = NewObject("Goblin");
  goblin.AddChild("Arm").AddChild("Hand");
  auto& thrower = goblin.Add<GoblinArrowThrow>();
  thrower.goblinArrow = {"GoblinArrow", [](Object& arrow) { arrow.Add<DestroyAfterTime>(4.0F); }};
  // The throws are tried at 0.1, 1.1 and 2.6 seconds. The second comes 1 second after the first
  // and is refused, the third 2.5 seconds after it and is let through.
  for (const double wait : {0.1, 1.0, 1.5}) {
    stage.Pass(wait);
    thrower.ArrowInstantiate();
  }
  // The arm and two arrows.
  ASSERT_EQ(goblin.ChildCount(), 3);
  stage.Pass(1);
  // At 5 units a second the first arrow needs 2.4 seconds for the 12 units and then stays, while
  // the second has flown for 1 second and is at 5. A second later the first has passed its 4
  // seconds of life and is gone.
  EXPECT_TRUE(Near(goblin.Child(1).Position(), {0, 0, 12}));
  EXPECT_TRUE(Near(goblin.Child(2).Position(), {0, 0, 5}, 0.1F));
  stage.Pass(1);
  EXPECT_EQ(goblin.ChildCount(), 2);
}

TEST(Goblin, ThoseByThePathsThrowAllTheWayToTheTowerHeadFirst) {
  Siege siege(21);
  const Vec3 goal = Find("HitPoint")->Position();
  ASSERT_TRUE(siege.WaitUntil([] { return static_cast<bool>(Find("GoblinArrow(Clone)")); }));
  const Ref<Object> arrow = Find("GoblinArrow(Clone)");
  EXPECT_TRUE(Near(arrow->Forward(), Normalized(goal - arrow->Position()), 0.05F));
  // The arrow may vanish while this waits, so the reference is tested before each use.
  EXPECT_TRUE(siege.WaitUntil([&] { return arrow && Distance(arrow->Position(), goal) < 1; }, 3));
}

TEST(FollowArrow, SwingsRoundTheShortWayAndSettlesBehindItsTarget) {
  Stage stage;
  Object& camera = NewObject("Camera", {}, Euler(0, 10, 0));
  camera.Add<FollowArrow>().camTarget = NewObject("Arrow", {0, 5, 0}, Euler(0, 270, 0));
  stage.Pass(0.2);
  // The short way from 10 to 270 leads down through 0, so the angle soon reads just under 360. The
  // long way would still be below 270.
  EXPECT_GT(camera.EulerAngles().y, 270);
  stage.Pass(5);
  // The target faces along negative x, so this is 4 behind it and 1 above.
  EXPECT_TRUE(Near(camera.Position(), {4, 6, 0}, 0.01F));
}

}  // namespace
}  // namespace fern
