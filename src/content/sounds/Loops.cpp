/*
 * Composes the looping music and ambience of a Place. Music picks a Song by the place's position
 * in the enum, and Perform reads its letter patterns through Sequence, which turns them into start
 * times, lengths and chords for the instruments. Ambience layers wind with birds, insects or
 * eruptions. Both ask for Track::Loop, so layers that run past the end sound at the start and
 * cover the seam. Random choices draw on the track's one generator, so adding or removing a draw
 * changes the ones after it.
 */
#include <fmt/core.h>

#include <array>

#include "content/sounds/Sounds.h"
#include "content/sounds/Track.h"

namespace fern::sounds {
namespace {

constexpr int Bars = 8;
constexpr int StepsInBar = 8;
constexpr float AmbienceSeconds = 14;

struct Chord {
  int root;
  bool major = false;

  // Root, third, fifth, and on into the next octave.
  int Note(int degree) const {
    // Degree 4 on a minor chord at 50 is the third, an octave up: 50 + 3 + 12 = 65. Degrees must
    // not be negative.
    const int intervals[] = {0, major ? 4 : 3, 7};
    return root + intervals[degree % 3] + 12 * (degree / 3);
  }
};

// Patterns have a letter a step, and repeat. "." rests and "-" holds the note before.
struct Song {
  float beatsPerMinute;
  float peak;
  // Each lasts two bars.
  std::array<Chord, Bars / 2> chords;
  // B is the big drum, t a small one and s the shaker.
  std::string_view drums;
  // Digits are notes of the chord.
  std::string_view bass, mallets;
  // Digits are notes of the minor scale on `key`, counted in hexadecimal.
  std::string_view melody;
  int key;
  std::span<const Partial> lead;
};

// By Place. The levels' music keeps in the background.
constexpr Song Songs[] = {
    {96,
     0.4F,
     {{{50}, {46, true}, {53, true}, {48, true}}},
     "BsstssBsBsstsBtt",
     "0..0..2.",
     "02320342",
     "7--4-67-9--8-7-."
     "7--5-45-7-----.."
     "6--4-24-9--8-6-."
     "8--6-34-6-8-7---",
     62,
     timbres::Flute},
    {84,
     0.2F,
     {{{45}, {45}, {41, true}, {43, true}}},
     "B.s..ts.B.s.t.st",
     "0.....0.",
     "3.2..4.2.3..2.5.",
     "................"
     "4---3-2-0-----.."
     "................"
     "3---4-6-4-----..",
     69,
     timbres::Flute},
    {126,
     0.26F,
     {{{40}, {41, true}, {40}, {38}}},
     "BsBtBsttBsBtBttt",
     "00.00.0.",
     "3.3.4.3.",
     "0-----2-4-------"
     "5-----3-2-----.."
     "0-----2-4---7---"
     "6-----3-1-----..",
     52,
     timbres::Horn},
    {108,
     0.24F,
     {{{43}, {46, true}, {41, true}, {43}}},
     "BsttBstsBsttBtBt",
     "0.0.2.0.",
     "32343234",
     "0--04---3-2-3-4-"
     "2--26---4-----.."
     "3--36---8-7-6-3-"
     "4--20-----......",
     55,
     timbres::Horn},
};

// Sequence drops "." and "-" before a letter gets here. Both sort below "0" and would give
// negative numbers.
int Digit(char letter) { return letter <= '9' ? letter - '0' : letter - 'a' + 10; }

// Calls play(start, seconds, letter, chord) for every note of a pattern.
template <class Play>
void Sequence(const Track& t, const Song& song, std::string_view pattern, Play play) {
  constexpr int Steps = Bars * StepsInBar;
  // A step is half a beat: at 96 beats a minute the loop lasts 20 s, and 20 / 64 = 0.3125 s.
  const float step = t.seconds / Steps;
  const auto letter = [&](int i) { return pattern[i % pattern.size()]; };
  for (int i = 0; i < Steps; ++i) {
    if (letter(i) == '.' || letter(i) == '-') continue;
    // Holds are counted round the end of the pattern, into its next repeat. The count must end,
    // because letter(i) is not "-" and comes round again.
    int held = 1;
    while (letter(i + held) == '-') ++held;
    play(i * step, held * step, letter(i), song.chords[i / (2 * StepsInBar)]);
  }
}

void Drum(Track& t, float at, char which) {
  const float touch = t.rng.Range(0.8F, 1);
  if (which == 's') return t.Noise(at, 0.07F * touch, {0.012F, 0.08F}, 6500, 1.2F);
  const float pitch = which == 'B' ? 105 : t.rng.Range(190, 230);
  // The decay shortens as the pitch rises: 45 / 105 = 0.43 s for the big drum, 0.20 to 0.24 s for
  // a small one.
  t.Tone(at, (which == 'B' ? 0.9F : 0.4F) * touch, {0.002F, 45 / pitch}, {pitch, pitch * 0.55F});
  t.Noise(at, 0.12F * touch, {0.001F, 0.05F}, pitch * 7);
}

void Perform(Track& t, const Song& song) {
  Sequence(t, song, "0---------------", [&](float at, float seconds, char, Chord chord) {
    for (int degree = 0; degree < 3; ++degree) {
      // The chord starts to fade 0.2 s before the next one begins and takes 2 s over it, so the
      // two blend. The hold needs chords longer than a second.
      t.Note(at, 0.05F, {0.8F, 2, seconds - 1}, Pitch(chord.Note(degree) + 12), timbres::Pad);
    }
  });
  Sequence(t, song, song.mallets, [&](float at, float, char letter, Chord chord) {
    t.Note(at, t.rng.Range(0.16F, 0.22F), {0.002F, 0.5F}, Pitch(chord.Note(Digit(letter)) + 12),
           timbres::Marimba);
  });
  Sequence(t, song, song.melody, [&](float at, float seconds, char letter, Chord) {
    constexpr int Minor[] = {0, 2, 3, 5, 7, 8, 10};
    // With a key of 62, "9" is the scale's third note an octave up: 62 + 3 + 12 = 77.
    const float pitch = Pitch(song.key + Minor[Digit(letter) % 7] + 12 * (Digit(letter) / 7));
    t.Note(at, 0.2F, {0.05F, 0.35F + seconds * 0.4F, seconds * 0.6F}, pitch, song.lead);
    t.Noise(at, 0.02F, {0.03F, 0.2F}, pitch * 2, 6);
  });
  // Pads, mallets and melody get this long echo. Bass and drums are added after it, so they stay
  // crisp and receive only the short one at the end.
  t.Reverb(2, 0.45F);
  Sequence(t, song, song.bass, [&](float at, float, char letter, Chord chord) {
    t.Note(at, 0.3F, {0.008F, 0.7F}, Pitch(chord.Note(Digit(letter)) - 12), timbres::String);
  });
  Sequence(t, song, song.drums, [&](float at, float, char letter, Chord) { Drum(t, at, letter); });
  t.Reverb(0.8F, 0.12F);
}

// Overlapping gusts, so that it never drops away.
void Wind(Track& t, float gain, float low, float high) {
  // A gust lasts 2 + 1 + 4 = 7 s and a new one starts every 2 s. A 14 s loop holds a whole number
  // of these gaps, so the spacing carries on over the seam.
  for (float at = 0; at < t.seconds; at += 2) {
    t.Noise(at, gain * t.rng.Range(0.6F, 1), {2, 4, 1},
            {t.rng.Range(low, high), t.rng.Range(low, high)});
  }
}

void Birds(Track& t, int calls) {
  for (int call = 0; call < calls; ++call) {
    // Each call gets an equal slice of the track and starts at a random moment in it, which
    // spreads the calls over the whole loop.
    const float start = t.seconds * (call + t.rng.Value()) / calls;
    const float pitch = t.rng.Range(1500, 3600), bend = t.rng.Range(0.65F, 1.5F);
    const float gap = t.rng.Range(0.08F, 0.26F), gain = t.rng.Range(0.15F, 0.5F);
    for (int i = 0, chirps = t.rng.Int(2, 7); i < chirps; ++i) {
      const float from = pitch * (1 - 0.03F * i);
      t.Tone(start + i * gap, gain, {gap * 0.25F, gap * 0.6F}, {from, from * bend});
    }
  }
}

void Insects(Track& t) {
  for (float at = 0; at < t.seconds; at += 0.07F) {
    // The swell makes three whole cycles in a loop, so its level matches on both sides of the
    // seam. The gain moves between 0.01 and 0.11.
    t.Noise(at, 0.05F * (1.2F + std::sin(at / t.seconds * 6 * Pi)), {0.015F, 0.05F}, 5600, 14);
  }
}

void Eruptions(Track& t) {
  Wind(t, 0.5F, 40, 90);
  t.Crackle(0, 0.25F, t.seconds, 110, {900, 4500});
  for (int i = 0; i < 22; ++i) t.Tone(t.rng.Range(0, t.seconds), 0.2F, {0.01F, 0.14F}, {90, 260});
  for (const float at : {2.0F, 9.5F}) t.Noise(at, 1, {0.15F, 3.5F}, {130, 40});
}

}  // namespace

AudioClip Music(Place place) {
  // Songs has static storage, so the recipe can hold a reference and still run after Music
  // returns.
  const Song& song = Songs[static_cast<int>(place)];
  return Clip(
      fmt::format("music {}", static_cast<int>(place)), Bars * 4 * 60 / song.beatsPerMinute,
      song.peak, [&song](Track& t) { Perform(t, song); }, Track::Loop);
}

AudioClip Ambience(Place place) {
  // Finish scales the whole mix to one peak, so the gains in here set only the balance between
  // layers.
  const auto compose = [place](Track& t) {
    Wind(t, place == Place::Tower ? 0.25F : 0.1F, 250, 800);
    place == Place::Volcano ? Eruptions(t) : Birds(t, place == Place::Jungle ? 13 : 6);
    if (place == Place::Jungle || place == Place::Menu) Insects(t);
    t.Reverb(1.5F, 0.5F);
  };
  return Clip(fmt::format("ambience {}", static_cast<int>(place)), AmbienceSeconds,
              place == Place::Volcano ? 0.25F : 0.14F, compose, Track::Loop);
}

}  // namespace fern::sounds
