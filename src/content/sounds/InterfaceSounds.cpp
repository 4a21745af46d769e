/*
 * Builds short one-shot clips out of bell runs, horn chords, knocks and bands of noise. A public
 * function hands Clip a name, a length, a peak and a recipe that adds layers to a Track. Where a
 * recipe calls Reverb it does so last, because the echo is made from what the track already holds.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Track.h"

namespace fern::sounds {
namespace {

// The run lasts (notes - 1) * step + ring, plus a 2 ms attack, and a shorter clip would cut the
// last bell. Coins needs 2 * 0.07 + 0.4 + 0.002 = 0.542 s of its 0.6 s.
void Arpeggio(Track& t, float step, float ring, std::initializer_list<int> notes) {
  for (float at = 0; const int note : notes) {
    t.Note(at, 1, {0.002F, ring}, Pitch(note), timbres::Bell);
    at += step;
  }
}

void HornChord(Track& t, float at, float seconds, std::initializer_list<int> notes) {
  for (const int note : notes) {
    t.Note(at, 0.3F, {0.03F, seconds * 0.7F + 0.1F, seconds * 0.5F}, Pitch(note), timbres::Horn);
  }
  // The list must not be empty, since its first note is the root. The thump falls from an octave
  // below that root.
  t.Tone(at, 0.7F, {0.003F, 0.3F}, {Pitch(*notes.begin()) / 2, Pitch(*notes.begin()) / 3});
}

AudioClip Knock(const char* name, Glide pitch) {
  return Clip(name, 0.08F, 0.3F, [pitch](Track& t) {
    t.Tone(0, 1, {0.002F, 0.07F}, pitch);
    t.Noise(0, 0.25F, {0.0005F, 0.012F}, 3200);
  });
}

}  // namespace

AudioClip Click() { return Knock("click", {700, 1150}); }

AudioClip BackClick() { return Knock("back click", {720, 400}); }

AudioClip Slide() {
  return Clip("slide", 0.2F, 0.15F, [](Track& t) {
    t.Noise(0, 1, {0.07F, 0.13F}, {700, 2600}, 2);
  });
}

AudioClip Coins() {
  return Clip("coins", 0.6F, 0.35F, [](Track& t) {
    Arpeggio(t, 0.07F, 0.4F, {95, 100, 104});
    t.Crackle(0, 0.8F, 0.25F, 10, {5000, 9000});
  });
}

AudioClip HeadShotSting() {
  return Clip("head shot", 0.9F, 0.4F, [](Track& t) {
    Arpeggio(t, 0.06F, 0.6F, {74, 81, 86, 90, 93});
    t.Reverb(0.7F, 0.3F);
  });
}

AudioClip GreatShotSting() {
  return Clip("great shot", 0.7F, 0.3F, [](Track& t) {
    Arpeggio(t, 0.08F, 0.5F, {74, 81});
    t.Reverb(0.6F, 0.3F);
  });
}

AudioClip WinJingle() {
  return Clip("win", 2.8F, 0.55F, [](Track& t) {
    HornChord(t, 0, 0.14F, {50, 62, 66});
    HornChord(t, 0.17F, 0.14F, {50, 62, 66});
    HornChord(t, 0.34F, 0.3F, {50, 66, 69});
    HornChord(t, 0.68F, 0.3F, {46, 65, 70});
    HornChord(t, 1.02F, 0.3F, {48, 67, 72});
    HornChord(t, 1.36F, 1, {50, 66, 69, 74});
    t.Noise(1.36F, 0.12F, {0.005F, 1.3F}, {7000, 5000}, 0.6F);
    t.Reverb(1.3F, 0.35F);
  });
}

AudioClip LoseJingle() {
  return Clip("lose", 2.8F, 0.5F, [](Track& t) {
    HornChord(t, 0, 0.42F, {50, 62, 65});
    HornChord(t, 0.45F, 0.42F, {46, 58, 62});
    HornChord(t, 0.9F, 0.42F, {45, 55, 61});
    HornChord(t, 1.35F, 1, {38, 50, 53, 57});
    t.Reverb(1.6F, 0.4F);
  });
}

}  // namespace fern::sounds
