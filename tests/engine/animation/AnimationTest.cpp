/*
 * Checks the three ways of moving objects over time: ClipPlayer, which plays clips by name,
 * Animator, which moves between states by conditions, and Tween, which drives one object to a
 * goal. For the first two, a Puppet holds an arm that a Slide clip moves along x, so the arm's x
 * tells which clip has how much weight and how far it has run. Beat events are counted to show
 * that none is lost or doubled. Time advances only through the Stage, by frames of a sixtieth of a
 * second.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "support/Stage.h"

namespace fern {
namespace {

// A second's slide of the child "Arm" along x, with a "Beat" at each of the given times.
Asset<Clip> Slide(float from, float to, Wrap wrap, std::vector<float> beats = {}) {
  Clip clip{1, wrap};
  clip.TrackOf("Arm").positions = {{from, 0, 0}, {to, 0, 0}};
  for (const float time : beats) clip.At(time, "Beat");
  return Asset<Clip>(clip);
}

// A stage with one animated object and an arm two levels below it. Members are built in order, so
// the root exists before the arm and the player are added, and the stage exists before them all.
template <class Player>
struct Puppet : Stage {
  Puppet() {
    player.On("Beat", [this] { ++beats; });
  }
  float X() const { return arm.LocalPosition().x; }

  Object& root = NewObject("Puppet");
  Object& arm = root.AddChild("Shoulder").AddChild("Arm");
  Player& player = root.Add<Player>();
  int beats = 0;
};

TEST(ClipPlayer, AskedEveryFrameALoopRunsOnAndFiresItsEventsOnEveryPass) {
  Puppet<ClipPlayer> puppet;
  puppet.player.Add("Walk", Slide(0, 1, Wrap::Loop, {0, 0.25F, 0.99F}));
  // 150 frames are 2.5 seconds. Two full passes fire three beats each and the half pass fires
  // those at 0 and 0.25, which makes 8. A CrossFade to the clip already playing must not restart
  // it.
  for (int frame = 0; frame < 150; ++frame) {
    puppet.player.CrossFade("Walk");
    puppet.Frames();
  }
  EXPECT_NEAR(puppet.X(), 0.5F, 0.01F);
  EXPECT_EQ(puppet.beats, 8);
}

TEST(ClipPlayer, AClipEndsAsItsWrapSaysInEitherDirection) {
  struct Case {
    Wrap wrap;
    float speed, start, x, time;
    bool playing;
  };
  // At speed 2 the one-second clip is over in half a second, in either direction. Once leaves the
  // arm at the last pose but rewinds the time to 0 and stops; Hold keeps the end time and still
  // counts as playing.
  for (const Case& row :
       {Case{Wrap::Once, 2, 0, 5, 0, false}, Case{Wrap::Once, -2, 1, 3, 0, false},
        Case{Wrap::Hold, 2, 0, 5, 1, true}, Case{Wrap::Hold, -2, 1, 3, 0, true}}) {
    Puppet<ClipPlayer> puppet;
    ClipState& state = puppet.player.Add("Move", Slide(3, 5, row.wrap, {0, 0.5F, 1}));
    state.speed = row.speed;
    state.SetNormalizedTime(row.start);
    puppet.player.Play("Move");
    puppet.Pass(1);
    EXPECT_FLOAT_EQ(puppet.X(), row.x);
    EXPECT_EQ(state.NormalizedTime(), row.time);
    EXPECT_EQ(puppet.player.IsPlaying("Move"), row.playing);
    // Events on both edges count, so running backwards from 1 also fires at 1, 0.5 and 0.
    EXPECT_EQ(puppet.beats, 3);
  }
}

TEST(ClipPlayer, FadesFromAStoppedPoseAndSilencesWhatItFadesOut) {
  Puppet<ClipPlayer> puppet;
  puppet.player.Add("Run", Slide(4, 4, Wrap::Loop));
  puppet.player.Add("Bite", Slide(8, 8, Wrap::Loop, {0.6F}));
  puppet.player.Play("Run");
  puppet.Frames();
  puppet.player.Stop("Run");
  puppet.player.CrossFade("Bite", 1);
  puppet.Pass(0.5);
  // Half way through the fade the arm is half way from the stopped pose at 4 to the bite at 8,
  // which is 6.
  EXPECT_NEAR(puppet.X(), 6, 0.01F);

  puppet.player.CrossFade("Run", 0.5F);
  puppet.Pass(0.6);
  EXPECT_FLOAT_EQ(puppet.X(), 4);
  // Bite stood at 0.5 when it began to fade out and passed its event at 0.6 during the fade, yet
  // the beat must not fire. When the fade ends its time is back at 0.
  EXPECT_EQ(puppet.beats, 0);
  EXPECT_EQ(puppet.player.State("Bite").NormalizedTime(), 0);
}

TEST(ClipPlayer, AnUpperLayerOverridesTheLowerUntilItEnds) {
  Puppet<ClipPlayer> puppet;
  puppet.player.Add("Idle", Slide(1, 1, Wrap::Loop));
  puppet.player.Add("Pull", Slide(7, 7, Wrap::Once)).layer = 1;
  puppet.player.Play("Pull");
  // Play stops only clips on its own layer, so Idle starts beneath Pull without ending it.
  // Stops::All below reaches across layers.
  puppet.player.Play("Idle");
  puppet.Pass(0.5);
  EXPECT_FLOAT_EQ(puppet.X(), 7);
  puppet.Pass(1);
  EXPECT_FLOAT_EQ(puppet.X(), 1);

  puppet.player.Play("Pull", Stops::All);
  EXPECT_FALSE(puppet.player.IsPlaying("Idle"));
}

TEST(Animator, FollowsBoolsTriggersAndExitTimes) {
  Puppet<Animator> puppet;
  Animator& animator = puppet.player;
  animator.AddState("Idle", Slide(0, 0, Wrap::Loop));
  animator.AddState("Aim", Slide(2, 2, Wrap::Loop));
  animator.AddState("Reload", Slide(4, 4, Wrap::Once), 2);
  animator.AddTransition(Animator::AnyState, "Reload").OnTrigger("Shot");
  animator.AddTransition("Idle", "Aim").When("Aiming").Fade(1);
  // A transition without a condition is taken when the state has run to its end.
  animator.AddTransition("Reload", "Idle");

  // Setting a name that no transition uses must do no harm.
  animator.SetBool("Unheard of", true);
  puppet.Pass(2);
  EXPECT_TRUE(animator.IsIn("Idle"));
  animator.SetBool("Aiming", true);
  puppet.Pass(0.5);
  // Half of the one-second fade from 0 to 2 has passed, so x is 1.
  EXPECT_NEAR(puppet.X(), 1, 0.01F);

  animator.SetBool("Aiming", false);
  // The trigger interrupts the unfinished fade from any state. At speed 2, 0.4 seconds reach 0.8
  // of Reload; 0.2 more would pass the end, so Idle follows.
  animator.SetTrigger("Shot");
  puppet.Pass(0.4);
  EXPECT_TRUE(animator.IsIn("Reload"));
  EXPECT_NEAR(animator.NormalizedTime(), 0.8F, 0.01F);
  puppet.Pass(0.2);
  EXPECT_TRUE(animator.IsIn("Idle"));
}

TEST(Animator, FreezesWhenOffAndStartsAfreshAfterBeingHidden) {
  Puppet<Animator> puppet;
  puppet.player.AddState("Pop", Slide(0, 1, Wrap::Once, {0}));
  puppet.Pass(0.5);
  puppet.player.SetEnabled(false);
  puppet.Pass(0.2);
  puppet.player.SetEnabled(true);
  // Playing the state it is already in goes on from 0.5, so a further 0.25 seconds give 0.75; the
  // time spent disabled does not count.
  puppet.player.Play("Pop");
  puppet.Pass(0.25);
  EXPECT_NEAR(puppet.X(), 0.75F, 0.01F);

  puppet.root.SetActive(false);
  puppet.root.SetActive(true);
  puppet.Pass(0.25);
  EXPECT_NEAR(puppet.X(), 0.25F, 0.01F);
  // One beat for the first start and one for the restart after hiding; re-enabling adds none.
  EXPECT_EQ(puppet.beats, 2);
}

TEST(Animator, DrivesAValueThroughItsKeysInRealTime) {
  Puppet<Animator> puppet;
  float alpha = 0;
  float highest = 0;
  puppet.player.realTime = true;
  puppet.player.Drive("alpha", [&](float value) { highest = std::max(highest, alpha = value); });
  puppet.player.AddState(
      "Blink", Asset<Clip>(Clip{1}.Value("alpha", {{0, 0}, {0.1F, 0.9F}, {0.6F, 1}, {1, 0.25F}})));
  // With game time stopped, only a player that runs in real time can get through its keys.
  time::SetScale(0);
  puppet.Pass(1.5);
  EXPECT_NEAR(highest, 1, 1e-4F);
  EXPECT_FLOAT_EQ(alpha, 0.25F);
}

TEST(Tween, StartsFromWhereThingsAreAfterItsDelayAndCompletesOnce) {
  Stage stage;
  Object& bow = NewObject("Bow");
  int completions = 0;
  tween::LocalMove(bow, {4, 0, 0}, 1).SetDelay(0.5F).OnComplete([&] { ++completions; });
  stage.Pass(0.25);
  bow.SetLocalPosition({2, 0, 0});
  stage.Pass(0.75);
  // The move starts from 2, where the bow was put during the delay, not from 0. Half a second in,
  // the default ease has covered three quarters of the way: 2 + 0.75 * 2 = 3.5.
  EXPECT_TRUE(Near(bow.LocalPosition(), {3.5F, 0, 0}, 0.01F));

  tween::LocalRotate(bow, {0, -20, 0}, 1).SetEase(Ease::OutBack);
  stage.Pass(0.4);
  // OutBack overshoots: at 0.4 it is at about 1.029 of the way, so the angle is -20.6, read as
  // 339.4.
  EXPECT_NEAR(bow.LocalEulerAngles().y, 339.4F, 0.1F);
  tween::Complete(bow);
  EXPECT_TRUE(Near(bow.LocalPosition(), {4, 0, 0}));
  stage.Pass(1);
  // Complete already jumped to the end and reported it, so the time that follows must not report
  // it again.
  EXPECT_EQ(completions, 1);
}

TEST(Tween, AShakeEndsWhereItBeganAndNoneOutlivesItsTarget) {
  Stage stage;
  Object& camera = NewObject("Camera", {1, 2, 3});
  tween::Shake(camera, 0.4F, 0.5F, 20, 90);
  stage.Frames(3);
  EXPECT_GT(Distance(camera.Position(), {1, 2, 3}), 0.2F);
  stage.Pass(0.5);
  EXPECT_TRUE(Near(camera.Position(), {1, 2, 3}));

  // The callback must not run, because its target is destroyed before the move ends.
  tween::LocalMove(camera, {}, 0.5F).OnComplete([] { ADD_FAILURE(); });
  Destroy(camera);
  stage.Pass(1);
}

}  // namespace
}  // namespace fern
