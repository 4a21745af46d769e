/*
 * Drives the player on a shooting range through pushed input events and checks the view, the walk,
 * the step sounds and what follows death. Each test pushes events, lets frames or game time pass,
 * and then reads positions, directions or counters. The minimap test needs no player and uses a
 * bare stage.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/shared/Layers.h"
#include "kit/LevelLoadFade.h"
#include "kit/Minimap.h"
#include "kit/ViewBob.h"
#include "support/ShootingRange.h"

namespace fern {
namespace {

void MoveMouse(ShootingRange& range, Vec2 travel) {
  // The first movement makes the window capture it.
  input::Push(events::MouseMove{});
  range.Frames();
  input::Push(events::MouseMove{{}, travel});
  range.Frames();
}

TEST(Look, FollowsTheSensitivityAndNeverTipsOver) {
  for (const float sensitivity : {0.0F, 1.0F, 2.0F}) {
    ShootingRange range;
    store::SetFloat(keys::Sensitivity, sensitivity);
    MoveMouse(range, {200, -5000});
    // A travel of 200 turns the view by 20 degrees at sensitivity 1 and by 40 at 2. The 5000
    // upwards would go far past the vertical, so the pitch is held at -85. At 0 nothing moves.
    const Quat expected = Euler(sensitivity > 0 ? -85 : 0, 20 * sensitivity, 0);
    EXPECT_TRUE(Near(range.player.camera->object.Forward(), expected * axis::Forward));
  }
}

TEST(Look, APlacementHoldsWhicheverWayThePlayerIsTurned) {
  ShootingRange range;
  MoveMouse(range, {300, 100});
  // The view takes its pitch of 10 from the target, but its yaw from the -120 given here and not
  // from the target's 77.
  range.player.placement->Place(NewObject("Target", {}, Euler(10, 77, 0)), -120);
  // Turning the body by 45 must not turn the view, and the start 0.4 below the floor must be
  // lifted back to 0.
  range.player.object->SetPose({5, -0.4F, 5}, Euler(0, 45, 0));
  range.Frames(2);
  EXPECT_TRUE(Near(range.player.camera->object.Forward(), Euler(10, -120, 0) * axis::Forward));
  EXPECT_TRUE(Near(range.player.object->Position(), {5, 0, 5}, 0.05F));
}

TEST(Walker, WalksWhereTheViewFacesUntilTheBoundaryStopsIt) {
  ShootingRange range;
  range.AddBlock({20.5F, 0, 0}, {1, 20, 50}, layers::Boundary);
  // 900 across is 90 degrees, so W leads along x. The tilt of the view must not slow the walk: 8.8
  // in 2 seconds is 4.4 a second.
  MoveMouse(range, {900, -400});
  input::Push(events::KeyDown{Key::W});
  range.Pass(2);
  EXPECT_TRUE(Near(range.player.object->Position(), {8.8F, 0, 0}, 0.3F));
  input::Push(events::KeyDown{Key::Shift});
  input::Push(events::KeyDown{Key::Space});
  range.Pass(0.3);
  EXPECT_GT(range.player.object->Position().y, 0.7F);
  range.Pass(3);
  // The block is centred at 20.5 and 1 wide, so its near face is at 20, and the player's middle
  // stops 0.4 short of it.
  EXPECT_TRUE(Near(range.player.object->Position(), {19.6F, 0, 0}, 0.1F));
}

TEST(Walker, ComesBackFromAFallOutOfTheWorld) {
  ShootingRange range;
  range.player.object->SetPosition({0, 0, 198});
  input::Push(events::KeyDown{Key::W});
  range.Pass(1);
  // Let go once over the edge, so that the player doesn't walk on after coming back.
  input::Push(events::KeyUp{Key::W});
  range.Pass(1);
  EXPECT_LT(range.player.object->Position().y, -5);
  range.Pass(5);
  EXPECT_NEAR(range.player.object->Position().y, 0, 0.3);
}

TEST(Walker, StepsAreHeardOnlyWithTheSoundOn) {
  for (const float sound : {0.0F, 0.6F}) {
    ShootingRange range;
    store::SetFloat(keys::Sound, sound);
    const AudioSource& steps = *range.player.fpsPlayer->bob->footsteps;
    input::Push(events::KeyDown{Key::W});
    // With the sound off, PassUntil has to run through its full 2 seconds and return false.
    EXPECT_EQ(range.PassUntil([&] { return steps.IsPlaying(); }, 2), sound > 0);
    EXPECT_EQ(steps.volume, sound);
  }
}

TEST(FPSPlayer, DeathEndsControlAndHandsOverOnceTheFadeHasRunInGameTime) {
  ShootingRange range;
  FPSPlayer& player = *range.player.fpsPlayer;
  player.levelLoadFade = player.object.Add<LevelLoadFade>();
  player.levelLoadFade->image = ui::Node(ui::NewCanvas("Canvas"), "Fade").Add<Image>();
  int handedOver = 0;
  player.levelLoadFade->fadedOut.Add([&] { ++handedOver; });

  player.ApplyDamage(100);
  // A second hit on a dead player must not start another handover, which the final count of 1
  // would show.
  player.ApplyDamage(7);
  range.Tap(Action::Fire);
  EXPECT_EQ(range.Gun().bulletsLeft, 30);
  // Five seconds at scale 0 must not advance the fade: after 1.9 more at normal speed it is still
  // running.
  time::SetScale(0);
  range.Pass(5);
  time::SetScale(1);
  range.Pass(1.9);
  EXPECT_EQ(handedOver, 0);
  range.Pass(5);
  EXPECT_EQ(handedOver, 1);
}

TEST(Minimap, ShowsLiveMarkersRelativeToTheViewAndFarOnesOnTheRim) {
  Stage stage;
  Object& map = ui::Node(ui::NewCanvas("Canvas"), "Map", ui::Sized(216, 216));
  map.Add<Minimap>().viewer = NewObject("Viewer", {}, Euler(30, 90, 0));
  MinimapMarker& ahead = NewObject("Ahead", {40, 9, 0}).Add<MinimapMarker>();
  NewObject("Far to the left", {0, 0, 500}).Add<MinimapMarker>();
  stage.Frames();
  // The viewer faces along x, so 40 ahead is 50 up on the map, or 1.25 a metre. Height and pitch
  // don't count. At that scale 500 to the left would be 625, which is held at 100, just inside the
  // half-width of 108.
  EXPECT_TRUE(Near(map.Child(0).LocalPosition(), {0, 50, 0}));
  EXPECT_TRUE(Near(map.Child(1).LocalPosition(), {-100, 0, 0}));
  ahead.SetEnabled(false);
  stage.Frames();
  // The spare icon is switched off but stays a child of the map, so Child(1) is still there to
  // ask.
  EXPECT_FALSE(map.Child(1).Get<Image>()->Enabled());
}

}  // namespace
}  // namespace fern
