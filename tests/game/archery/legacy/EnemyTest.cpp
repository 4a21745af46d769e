/*
 * Checks what arrows do to walkers: damage by body part, the blast of fire, the freezing and
 * thawing of ice, and the splash of a body in water. The tests enter a quiet level, bring walkers
 * to a chosen distance and shoot at a named collider or call the walker's methods directly. A Ref
 * to a walker turns false once it is destroyed, which is how deaths are seen here. Special arrows
 * have to charge first, hence the long waits before they are chosen.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/archery/Arrow.h"
#include "game/archery/legacy/Dressing.h"
#include "game/archery/legacy/FreezeArea.h"
#include "support/LegacyGame.h"

namespace fern {
namespace {

using enum art::WalkerKind;

// Doubles the distance covered in half a second. Measuring lets game time pass, so the walker
// moves on and timed effects run down meanwhile.
float SpeedOf(LegacyGame& game, const Enemy& walker) {
  const Vec3 from = walker.object.Position();
  game.Wait(0.5);
  return Distance(from, walker.object.Position()) * 2;
}

TEST(Enemy, EachPartHurtsInItsOwnWayAndTheBodyKeepsTheArrows) {
  LegacyGame game;
  game.EnterQuiet();
  const Ref<Enemy> ogre = game.Bring(Brute, 30);
  EXPECT_FALSE(ogre->healthBar->ActiveSelf());
  EXPECT_NEAR(SpeedOf(game, *ogre), 2.2F, 0.01F);

  // Of 10 lives the legs cost 1, the chest 2 and the head 4: 10, 9, 7, 3. Legs stop the walker for
  // a while, whereas the chest slows it from 2.2 to 1.4.
  game.Shoot(ogre, "legs collider");
  EXPECT_EQ(ogre->lives, 9);
  EXPECT_EQ(SpeedOf(game, *ogre), 0);
  game.Wait(1.5);
  EXPECT_NEAR(SpeedOf(game, *ogre), 2.2F, 0.01F);

  game.Shoot(ogre, "chest");
  EXPECT_EQ(ogre->lives, 7);
  EXPECT_NEAR(SpeedOf(game, *ogre), 1.4F, 0.01F);
  EXPECT_TRUE(ogre->healthBar->ActiveSelf());
  // The fill is the share of lives left, 7 of 10.
  EXPECT_FLOAT_EQ(ogre->healthBarFill->GetPlacement().anchorMax.x, 0.7F);

  game.Shoot(ogre, "head_end");
  EXPECT_EQ(ogre->lives, 3);
  // He needs a whole life to spare.
  ogre->lives = 2.9F;
  // The chest's 2 would leave 0.9 of these 2.9 lives, less than one, so the walker dies.
  game.Shoot(ogre, "chest");
  ASSERT_FALSE(ogre);
  EXPECT_EQ(game.Level().coins, 50);
  const Ref<Ragdoll> body = FindFirst<Ragdoll>();
  // Arrows that struck the living walker have to be carried over to the same parts of its ragdoll.
  EXPECT_TRUE(body->head->GetInChildren<Arrow>() && body->chest->GetInChildren<Arrow>());
  game.Wait(5.1);
  EXPECT_FALSE(body);
}

TEST(Enemy, AFireArrowKillsAllWithinItsBlast) {
  LegacyGame game;
  game.EnterQuiet();
  game.Wait(20);
  const Ref<Enemy> struck = game.Bring(Brute, 24, 0);
  const Ref<Enemy> behind = game.Bring(Brute, 25, 1);
  const Ref<Enemy> clear = game.Bring(Brute, 29, 2);
  ASSERT_TRUE(game.bot.Choose(game.bot.Fire));
  // Even a leg hit kills with fire. The walker 1 metre behind dies too, while the one 5 metres
  // behind loses nothing.
  game.Shoot(struck, "legs collider");
  EXPECT_FALSE(struck || behind);
  EXPECT_EQ(clear->lives, 10);
  EXPECT_EQ(game.Level().coins, 100);
  EXPECT_EQ(FindAll<Ragdoll>().size(), 2U);
}

TEST(Enemy, AnIceArrowShattersTheWeakAndHoldsTheStrongUntilTheyThaw) {
  LegacyGame game;
  game.EnterQuiet();
  game.Wait(10);
  const Ref<Enemy> ogre = game.Bring(Brute, 38, 0);
  const Ref<Enemy> goblin = game.Bring(Runner, 41, 1);
  // A reference to the live material, so later reads see the tint change, while `before` keeps a
  // copy of the first colour.
  const Material& skin = ogre->object.GetInChildren<Renderer>()->material;
  const Color before = skin.color;
  ASSERT_TRUE(game.bot.Choose(game.bot.Ice));
  game.Shoot(ogre, "chest");
  EXPECT_EQ(SpeedOf(game, *ogre), 0);
  EXPECT_EQ(skin.color, game.Level().data->iceColor);

  // The goblin is not shot itself. It comes up behind the frozen ogre, dies there and leaves ice
  // pieces instead of a ragdoll.
  ASSERT_TRUE(game.WaitUntil([&] { return !goblin; }, 2));
  game.Wait(0.2);
  EXPECT_FALSE(FindFirst<Ragdoll>());
  EXPECT_EQ(Find("ice cell")->Get<Renderer>()->material.color, game.Level().data->iceColor);
  EXPECT_TRUE(FindFirst<PlaceOnGround>()->reachedGround);
  EXPECT_NEAR(FindFirst<PlaceOnGround>()->object.Position().y, 0, 0.1F);

  ASSERT_TRUE(game.WaitUntil([&] { return !ogre->freeze; }, 3));
  EXPECT_FALSE(FindFirst<FreezeArea>());
  EXPECT_NEAR(ogre->lives, 10 - 3.7F, 0.2F);
  EXPECT_NEAR(SpeedOf(game, *ogre), 2.2F, 0.01F);
  // Thawing may take up to 20 seconds, in which the ogre would cover 44 metres at 2.2 and reach
  // the end of its way. Standing still, it stays to be checked.
  ogre->currentSpeed = 0;
  EXPECT_TRUE(game.WaitUntil([&] { return !ogre->unfreezing; }, 20));
  EXPECT_TRUE(Near(skin.color, before));
}

TEST(Enemy, ThawingWithNothingRecordedEndsAtOnce) {
  LegacyGame game;
  game.EnterQuiet();
  const Ref<Enemy> walker = game.Bring(Grunt, 30);
  // Called on a walker that was not frozen, so there is no earlier colour to return to and the
  // thaw must end by the next frame.
  walker->unfreeze();
  game.Frames();
  EXPECT_FALSE(walker->unfreezing);
}

TEST(Enemy, OnlyABodyThatFallsInTheFordSplashes) {
  LegacyGame game;
  game.EnterQuiet("Level 2");
  const Ref<Collider> water = Find("Ford")->Get<Collider>();
  const auto splashed = [] { return static_cast<bool>(Find("Splash(Clone)")); };
  // This one falls short of the water, at 14 metres, and must cause no splash. The second dies at
  // 31, in the ford.
  game.Bring(Runner, 14)->die();
  const Ref<Enemy> wader = game.Bring(Runner, 31);
  EXPECT_FALSE(game.WaitUntil(splashed, 2));
  wader->die();
  EXPECT_TRUE(game.WaitUntil(splashed, 2));
  // A splash switches the water's collider off for about three seconds, so the same body sets off
  // only one.
  EXPECT_FALSE(water->Enabled());
  game.Wait(3.1);
  EXPECT_TRUE(water->Enabled()) << "a second splash would have switched it off again";
}

}  // namespace
}  // namespace fern
