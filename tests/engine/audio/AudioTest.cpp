/*
 * Checks audio sources through both their playing state and the mixed sound itself. The fixture
 * gives a source a one-second tone, and Listen records a short stretch of the mix and returns its
 * peak on the left and right. Only the tests that listen start the recording, and they compare
 * peaks with one another rather than with fixed levels.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "support/Stage.h"

namespace fern {
namespace {

AudioClip Tone(float length) {
  Samples samples;
  for (int i = 0; i < length * samples.rate; ++i) {
    // A sine of 441 cycles a second at half amplitude, so a tenth of a second holds many full
    // peaks.
    samples.values.push_back(0.5F * std::sin(2 * Pi * 441 * i / samples.rate));
  }
  return {length, Asset(samples)};
}

class Audio : public testing::Test, public Stage {
 protected:
  Audio() { source.clip = Tone(1); }

  // The loudest left and right sample of a tenth of a second, once changes have faded in.
  Vec2 Listen() {
    Frames(3);
    AudioSystem::Get().TakeRecording();
    Frames(6);
    Vec2 peak;
    for (Vec2 sample : AudioSystem::Get().TakeRecording()) peak = glm::max(peak, glm::abs(sample));
    return peak;
  }

  AudioSource& source = NewObject("Source").Add<AudioSource>();
};

TEST_F(Audio, PlaysForItsLengthInRealTimeWithoutADevice) {
  time::SetScale(0);
  // At pitch 2 the one-second clip lasts 0.5 seconds. It plays for 0.25, is paused for 3 that must
  // not count, then plays for 0.2 and is still going; another 0.1 takes it past the end.
  source.pitch = 2;
  source.Play();
  Pass(0.25);
  source.Pause();
  Pass(3);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Pass(0.2);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, AnotherClipEndsTheLoopButNotAOneShot) {
  source.loop = true;
  source.Play();
  Pass(2.5);
  EXPECT_TRUE(source.IsPlaying());
  source.PlayOneShot(Tone(0.5F));
  // Taking the clip away ends the loop, so only the half-second one-shot remains: it still plays
  // after 0.4 seconds and is over after 0.6.
  source.clip = {};
  Pass(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Pass(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, IsSilentWhileSwitchedOff) {
  source.playOnEnable = true;
  source.Play();
  source.SetEnabled(false);
  // A one-shot asked for while the source is off is dropped. Enabling starts the clip anew because
  // of playOnEnable.
  source.PlayOneShot(Tone(1));
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, TheMixFollowsTheVolumesAndHolds) {
  AudioSystem::Get().StartRecording();
  source.loop = true;
  source.Play();
  const float full = Listen().x;
  // Without this, a silent mix would pass the ratio checks below.
  ASSERT_GT(full, 0.2F);
  source.volume = 0.5F;
  audio::SetMasterVolume(0.5F);
  // Source and master volume multiply: half of half is a quarter. Ignoring the master leaves the
  // source's own half.
  EXPECT_NEAR(Listen().x, full / 4, 0.01F);
  source.ignoreMasterVolume = true;
  EXPECT_NEAR(Listen().x, full / 2, 0.01F);
  {
    // The hold lasts for this scope and silences the loop without ending it, so the old level
    // returns afterwards.
    const GameHold hold;
    EXPECT_LT(Listen().x, 0.001F);
  }
  EXPECT_NEAR(Listen().x, full / 2, 0.01F);
  Destroy(source.object);
  EXPECT_LT(Listen().x, 0.001F);
}

TEST_F(Audio, ComesFromItsSideOfTheCameraAndFadesWithDistance) {
  AudioSystem::Get().StartRecording();
  Object& camera = NewObject("Camera", {}, Euler(0, 90, 0)).Add<Camera>().object;
  camera.tag = "MainCamera";
  source.loop = true;
  source.spatialBlend = 1;
  source.Play();
  // The camera is turned by 90 degrees, so its right differs from the world's; the sound must
  // follow the camera's.
  source.object.SetPosition(camera.Right() * source.minDistance);
  const Vec2 near = Listen();
  EXPECT_GT(near.y, near.x * 3);
  source.object.SetPosition(camera.Right() * source.minDistance * 4.0F);
  // Beyond the minimum distance the level falls as its inverse, so four times the distance leaves
  // a quarter.
  EXPECT_NEAR(Listen().y, near.y / 4, 0.01F);
  source.object.SetPosition(camera.Right() * source.maxDistance);
  EXPECT_LT(Listen().y, 0.001F);
}

}  // namespace
}  // namespace fern
