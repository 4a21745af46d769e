/*
 * Composes the sounds of animals, footsteps, fire and a hurt player from tones, noise and calls on
 * a Track. For sounds that depend on size, BodyClip looks up the Body, stretches the length by its
 * slowness and passes it to the recipe, so one recipe serves every size. Cry and Footfall are the
 * layers that recipes share. Times given as fractions of t.seconds stretch with the animal, while
 * fixed ones do not.
 */
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Track.h"

namespace fern::sounds {
namespace {

struct Body {
  const char* name;
  float pitch, formant, roughness;
  // Bigger animals take longer over everything.
  float slowness;
  // The first is a pitch for Footfall. The second sets how loud a gait is, as Gait takes its peak
  // from it.
  float footfall, weight;
};

// By BodySize.
constexpr Body Bodies[] = {
    {"small", 420, 1050, 0.45F, 1, 190, 0.14F},
    {"medium", 150, 620, 0.65F, 1.4F, 115, 0.25F},
    {"large", 68, 400, 0.8F, 1.8F, 72, 0.42F},
};

// The enum's value is the index, so the table must keep the order of BodySize and have a row for
// each size.
const Body& BodyOf(BodySize size) { return Bodies[static_cast<int>(size)]; }

AudioClip BodyClip(const char* name, BodySize size, float seconds, float peak,
                   std::function<void(Track&, const Body&)> compose) {
  const Body& body = BodyOf(size);
  // A large roar lasts 1.3 * 1.8 = 2.34 seconds. The reference to the body stays valid because it
  // points into the constant table.
  return Clip(fmt::format("{} {}", name, body.name), seconds * body.slowness, peak,
              [&body, compose = std::move(compose)](Track& t) { compose(t, body); });
}

// Two voices an awkward interval apart, over a rumble from the chest.
void Cry(Track& t, const Body& body, float seconds, Vec3 contour, float mouth) {
  // The three parts add up to the whole of seconds.
  const Envelope shape{seconds * 0.12F, seconds * 0.55F, seconds * 0.33F};
  const Vec2 formant(body.formant * 0.55F, body.formant * mouth);
  // The contour holds multiples of the body's pitch: a medium roar goes from 112.5 up to 187.5 and
  // down to 105.
  t.Call(0, 1, shape, {contour * body.pitch, formant, body.roughness, 0.3F});
  t.Call(0.02F, 0.5F * mouth, shape, {contour * body.pitch * 2.37F, formant * 1.4F, 0.25F, 0.15F});
  t.Call(0, 0.5F, shape, {contour * body.pitch * 0.45F, formant * 0.4F, 0.9F, 0.1F});
  t.Saturate(2);
}

void Footfall(Track& t, float at, float pitch, float rustle) {
  // The lower the pitch, the longer the thud: 20 / 190 is about 0.11 seconds for a small body, 20
  // / 72 about 0.28 for a large one. The pitch must not be zero.
  t.Tone(at, t.rng.Range(0.8F, 1), {0.004F, 20 / pitch}, {pitch, pitch * 0.5F});
  t.Noise(at, 0.3F, {0.003F, 0.1F}, pitch * 3);
  t.Noise(at + 0.01F, rustle * 0.3F, {0.02F, 0.1F}, {2600, 1500});
  t.Crackle(at, rustle, 0.1F, 7, {1200, 4200});
}

// Two steps, at the start and halfway, so the beat stays even if the clip is repeated. A large
// walk lasts 1.8 seconds, with steps 0.9 apart and a peak of 0.42 * 0.7 = 0.294.
AudioClip Gait(const char* name, BodySize size, float seconds, float effort) {
  return BodyClip(name, size, seconds, BodyOf(size).weight * effort,
                  [](Track& t, const Body& body) {
                    for (const float part : {0.0F, 0.5F})
                      Footfall(t, part * t.seconds, body.footfall, 0.12F);
                  });
}

}  // namespace

AudioClip Roar(BodySize size) {
  return BodyClip("roar", size, 1.3F, 0.65F, [](Track& t, const Body& body) {
    // The cry stops short of the end, which leaves room for the echo to die away.
    Cry(t, body, t.seconds * 0.85F, {0.75F, 1.25F, 0.7F}, 1.25F);
    t.Reverb(t.seconds * 0.7F, 0.35F);
  });
}

AudioClip Growl(BodySize size) {
  return BodyClip("growl", size, 1, 0.4F, [](Track& t, const Body& body) {
    Cry(t, body, t.seconds * 0.9F, {0.45F, 0.55F, 0.4F}, 0.7F);
    t.Reverb(0.6F, 0.2F);
  });
}

AudioClip Bite(BodySize size) {
  return BodyClip("bite", size, 0.6F, 0.6F, [](Track& t, const Body& body) {
    // For a small body the snap comes at 0.348 seconds and the cry ends at about 0.418, so the
    // voice is already fading as the jaws shut.
    const float snap = t.seconds * 0.58F;
    Cry(t, body, snap * 1.2F, {0.8F, 1.2F, 1.4F}, 1.2F);
    t.Note(snap, 1.2F, {0.0005F, 0.09F}, body.formant * 0.8F, timbres::Wood);
    t.Tone(snap, 1, {0.002F, 0.16F}, {body.footfall * 1.6F, body.footfall * 0.6F});
    t.Crackle(snap, 0.8F, 0.12F, 12, {900, 3500});
  });
}

AudioClip Death(BodySize size) {
  return BodyClip("death", size, 1.4F, 0.6F, [](Track& t, const Body& body) {
    Cry(t, body, t.seconds * 0.75F, {1.2F, 1.5F, 0.35F}, 1.1F);
    // Two thuds close together for the fall, while the cry still sounds. For a medium body they
    // come at about 1.08 and 1.23 seconds, and the cry ends at 1.47.
    Footfall(t, t.seconds * 0.55F, body.footfall * 0.8F, 0.35F);
    Footfall(t, t.seconds * 0.63F, body.footfall, 0.2F);
    t.Reverb(1, 0.25F);
  });
}

AudioClip Walk(BodySize size) { return Gait("walk", size, 1, 0.7F); }

AudioClip Run(BodySize size) { return Gait("run", size, 0.5F, 1); }

AudioClip FireBreath() {
  return Clip("fire breath", 1.8F, 0.6F, [](Track& t) {
    // The longest layer, 0.15 + 1.0 + 0.6 = 1.75 seconds, just fits the clip's 1.8.
    t.Noise(0, 1, {0.15F, 1.0F, 0.6F}, {140, 320}, 0.8F);
    t.Noise(0.05F, 0.5F, {0.2F, 0.9F, 0.5F}, {2400, 700}, 0.7F);
    t.Call(0, 0.35F, {0.1F, 0.8F, 0.2F}, {{70, 95, 60}, {250, 520}, 0.9F, 0.6F});
    t.Crackle(0.15F, 1.2F, 1.5F, 70, {1200, 5000});
    t.Saturate(1.8F);
  });
}

AudioClip Crow() {
  return Clip("crow", 0.9F, 0.3F, [](Track& t) {
    // Each caw lasts 0.29 seconds, so a short gap is left before the second at 0.36.
    for (const float at : {0.0F, 0.36F}) {
      t.Call(at, 1, {0.03F, 0.14F, 0.12F}, {{420, 520, 380}, {1100, 1500}, 0.7F, 0.25F});
    }
    t.Reverb(0.8F, 0.4F);
  });
}

// The variant goes into the name alone. The pitch is drawn from the track's own random numbers.
AudioClip Step(int variant) {
  return Clip(fmt::format("step {}", variant), 0.2F, 0.16F,
              [](Track& t) { Footfall(t, 0, t.rng.Range(130, 170), 0.4F); });
}

AudioClip PlayerHurt() {
  return Clip("player hurt", 0.45F, 0.55F, [](Track& t) {
    t.Tone(0, 1, {0.002F, 0.18F}, {130, 45});
    t.Call(0.03F, 0.8F, {0.025F, 0.25F, 0.06F}, {{150, 165, 95}, {450, 640}, 0.2F, 0.15F});
  });
}

}  // namespace fern::sounds
