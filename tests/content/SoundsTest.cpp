/*
 * Checks the samples of the made sounds as numbers, without playing them. OneShots gathers the
 * clips that play once, and ExpectSound holds both them and the loops to the same bounds on length
 * and loudness. One-shots must also begin and end near zero, while a loop is judged by the jump
 * from its last sample to its first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/Sounds.h"

namespace fern::sounds {
namespace {

std::vector<AudioClip> OneShots() {
  std::vector<AudioClip> clips{Step(0)};
  for (const auto make :
       {ReloadLast,   EmptyClick,    GunReady,       GunSway,   MeleeSwing, ShellDrop,
        PlayerHurt,   FireBreath,    Crow,           FleshHit,  GroundHit,  BulletFlight,
        BulletImpact, HeadShotSting, GreatShotSting, BowPull,   BowShot,    ArrowHit,
        TowerHit,     TowerFall,     Explosion,      Ice,       Click,      BackClick,
        Slide,        Coins,         WinJingle,      LoseJingle}) {
    clips.push_back(make());
  }
  for (int i = 0; i < 4; ++i) {
    // A braced list gives `make` a single type, so the makers are grouped by the argument that
    // they take.
    for (const auto make : {Shot, Reload}) clips.push_back(make(static_cast<GunClass>(i)));
  }
  for (int i = 0; i < 3; ++i) {
    for (const auto make : {Roar, Growl, Bite, Walk, Run, Death}) {
      clips.push_back(make(static_cast<BodySize>(i)));
    }
  }
  return clips;
}

void ExpectSound(const AudioClip& clip) {
  const Samples& samples = *clip.samples;
  EXPECT_NEAR(static_cast<float>(samples.values.size()) / samples.rate, clip.length, 1e-3);
  EXPECT_TRUE(
      std::ranges::all_of(samples.values, [](float value) { return std::abs(value) < 0.9F; }));
  EXPECT_TRUE(
      std::ranges::any_of(samples.values, [](float value) { return std::abs(value) > 0.05F; }));
}

TEST(Sounds, NoneIsSilentClipsOrBeginsOrEndsWithAClick) {
  for (int index = 0; const AudioClip& clip : OneShots()) {
    // A failure names its clip by the index in OneShots: 0 is Step, 1 is ReloadLast and 29 is the
    // first Shot.
    SCOPED_TRACE(index++);
    ExpectSound(clip);
    EXPECT_NEAR(clip.samples->values.front(), 0, 1e-3);
    EXPECT_NEAR(clip.samples->values.back(), 0, 1e-3);
  }
}

TEST(Sounds, ALoopIsNoRougherAtItsSeamThanJustBeforeIt) {
  for (int place = 0; place < 4; ++place) {
    for (const auto make : {Music, Ambience}) {
      SCOPED_TRACE(place);
      const AudioClip clip = make(static_cast<Place>(place));
      ExpectSound(clip);
      const std::vector<float>& values = clip.samples->values;
      float steepest = 0;
      // The steepest step among the last 500 samples sets the limit for the seam. The loop also
      // reads the sample before them, so a clip must hold more than 500.
      for (size_t i = values.size() - 500; i < values.size(); ++i) {
        steepest = std::max(steepest, std::abs(values[i] - values[i - 1]));
      }
      EXPECT_LE(std::abs(values.front() - values.back()), steepest);
    }
  }
}

}  // namespace
}  // namespace fern::sounds
