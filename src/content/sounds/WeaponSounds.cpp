/*
 * Builds weapon, impact and destruction clips by layering a few mechanical parts. Latch, Scrape
 * and Thump each add one event; Rack, LoadShell and ChangeMagazine line such events up in time,
 * and the public functions mix them with noise and notes of their own. Shot and Reload take their
 * numbers from GunVoices by position in GunClass, so the table and the enum must keep the same
 * order. Where a recipe both saturates and reverberates, Saturate comes first, so that the blow is
 * distorted but its echo is not.
 */
#include <fmt/core.h>

#include "content/sounds/Sounds.h"
#include "content/sounds/Track.h"

namespace fern::sounds {
namespace {

struct GunVoice {
  const char* name;
  // The pitches of the crack and of the body.
  float crack, body;
  // The tail is the length of the whole shot clip and also the length of its reverb.
  float bodySeconds, tailSeconds;
  float peak;
  // Of its moving parts.
  float action;
  float reloadSeconds;
};

// By GunClass. Automatic guns are quieter, since their shots pile up.
constexpr GunVoice GunVoices[] = {
    {"shotgun", 1900, 110, 0.34F, 1.2F, 0.75F, 950, 0.45F},
    {"smg", 3800, 220, 0.11F, 0.45F, 0.45F, 1750, 1.5F},
    {"rifle", 3000, 160, 0.18F, 0.75F, 0.55F, 1300, 1.5F},
    {"sniper", 2500, 125, 0.30F, 1.8F, 0.8F, 1050, 1.7F},
};

// Steel meeting steel.
void Latch(Track& t, float at, float gain, float pitch) {
  // The three layers start together. The noise is gone after about 25 ms, while the steel rings
  // longest, about 70 ms.
  t.Noise(at, gain, {0.0005F, 0.025F}, pitch * 2.2F);
  t.Note(at, gain * 0.35F, {0.0005F, 0.07F}, pitch, timbres::Steel);
  t.Tone(at, gain * 0.5F, {0.001F, 0.05F}, {pitch / 5, pitch / 8});
}

void Scrape(Track& t, float at, float gain, float seconds, Glide band) {
  // Rise and fall take 0.6 of `seconds` each, so the scrape lasts 1.2 times as long as asked and
  // runs on under the latch that follows it.
  t.Noise(at, gain, {seconds * 0.6F, seconds * 0.6F}, band, 3);
}

// A bolt or a pump, back and home again.
void Rack(Track& t, float at, float pitch) {
  // Takes about 0.28 s in all, as the last latch starts at 0.21 and rings for 0.07. The two
  // scrapes mirror each other, rising on the way back and falling on the way home.
  Scrape(t, at, 0.2F, 0.08F, {pitch, pitch * 1.8F});
  Latch(t, at + 0.08F, 0.7F, pitch * 1.1F);
  Scrape(t, at + 0.15F, 0.2F, 0.06F, {pitch * 1.8F, pitch});
  Latch(t, at + 0.21F, 1, pitch * 0.85F);
}

void LoadShell(Track& t) {
  Scrape(t, 0.02F, 0.2F, 0.12F, {900, 1700});
  t.Note(0.14F, 0.5F, {0.001F, 0.08F}, 420, timbres::Wood);
  Latch(t, 0.17F, 0.5F, 1400);
}

void ChangeMagazine(Track& t, float pitch) {
  Latch(t, 0.1F, 0.5F, pitch * 1.3F);
  Scrape(t, 0.14F, 0.2F, 0.16F, {pitch * 1.2F, pitch * 0.6F});
  // From here on the times scale with the clip. At 1.5 s this scrape starts at 0.675, its latch at
  // 0.815 and the rack at 1.02, which ends near 1.3. The steps above use fixed times up to about
  // 0.33 s, so a much shorter clip would run the two halves together.
  Scrape(t, t.seconds * 0.45F, 0.2F, 0.14F, {pitch * 0.6F, pitch * 1.3F});
  Latch(t, t.seconds * 0.45F + 0.14F, 1, pitch * 0.6F);
  Rack(t, t.seconds * 0.68F, pitch);
}

void Thump(Track& t, float at, float gain, float pitch, float seconds) {
  // The fall to about a third of the pitch gives the blow its weight. The noise starts five times
  // higher, for the slap, and sinks to the same pitch.
  t.Tone(at, gain, {0.002F, seconds}, {pitch, pitch * 0.35F});
  t.Noise(at, gain * 0.5F, {0.001F, seconds * 0.6F}, {pitch * 5, pitch}, 0.7F);
}

}  // namespace

AudioClip Shot(GunClass gun) {
  // The table is static, so the recipe can keep a reference to its row after this function
  // returns.
  const GunVoice& v = GunVoices[static_cast<int>(gun)];
  return Clip(fmt::format("shot {}", v.name), v.tailSeconds, v.peak, [&v](Track& t) {
    // For the shotgun the crack sweeps from 1900 * 1.6 = 3040 Hz down to 1140 Hz within 0.34 * 0.3
    // = 0.1 s.
    t.Noise(0, 1.2F, {0.0003F, v.bodySeconds * 0.3F}, {v.crack * 1.6F, v.crack * 0.6F}, 0.5F);
    Thump(t, 0, 1.3F, v.body, v.bodySeconds);
    t.Noise(0.002F, 0.7F, {0.002F, v.bodySeconds}, {v.crack * 0.6F, 300}, 0.6F);
    // Starts late and lasts longer than the clip, so its end is cut off. The fade in Finish brings
    // the cut down to silence.
    t.Noise(0.02F, 0.1F, {0.03F, v.tailSeconds}, {700, 140}, 0.6F);
    Latch(t, 0.045F, 0.12F, v.action);
    t.Saturate(3);
    t.Reverb(v.tailSeconds, 0.3F);
  });
}

AudioClip Reload(GunClass gun) {
  const GunVoice& v = GunVoices[static_cast<int>(gun)];
  return Clip(fmt::format("reload {}", v.name), v.reloadSeconds, 0.4F, [&v, gun](Track& t) {
    gun == GunClass::Shotgun ? LoadShell(t) : ChangeMagazine(t, v.action);
  });
}

AudioClip ReloadLast() {
  return Clip("last shell", 0.8F, 0.45F, [](Track& t) {
    LoadShell(t);
    // The shell is in by about 0.24 s, so the pump starts clear of it and ends near 0.62, inside
    // the 0.8 s clip.
    Rack(t, 0.34F, GunVoices[0].action);
  });
}

AudioClip EmptyClick() {
  return Clip("empty click", 0.1F, 0.3F, [](Track& t) { Latch(t, 0, 1, 2100); });
}

AudioClip GunReady() {
  return Clip("gun ready", 0.5F, 0.3F, [](Track& t) {
    t.Noise(0, 0.12F, {0.08F, 0.15F}, {600, 1400});
    Rack(t, 0.1F, 1400);
  });
}

AudioClip GunSway() {
  return Clip("gun sway", 0.35F, 0.1F, [](Track& t) {
    t.Noise(0, 1, {0.12F, 0.22F}, {500, 1100});
    t.Crackle(0.08F, 0.6F, 0.15F, 4, {1800, 3200});
  });
}

AudioClip MeleeSwing() {
  return Clip("swing", 0.3F, 0.35F, [](Track& t) {
    t.Noise(0, 1, {0.1F, 0.2F}, {1400, 300}, 2.5F);
  });
}

// From the moment it leaves the gun: it falls for half a second before it bounces.
AudioClip ShellDrop() {
  return Clip("shell", 0.8F, 0.12F, [](Track& t) {
    // The gaps shrink as a bouncing shell's do: rings start at 0.5, 0.59, 0.65 and 0.69 s with
    // gains of 1, 0.64, 0.4 and 0.24. The last ends at 0.79, just inside the clip.
    for (const float at : {0.0F, 0.09F, 0.15F, 0.19F}) {
      t.Note(0.5F + at, 1 - at * 4, {0.0005F, 0.1F}, t.rng.Range(3300, 3600), timbres::Steel);
    }
  });
}

AudioClip FleshHit() {
  return Clip("flesh hit", 0.25F, 0.45F, [](Track& t) {
    Thump(t, 0, 1, 170, 0.16F);
    t.Noise(0.01F, 0.4F, {0.01F, 0.14F}, {2200, 600}, 3);
  });
}

AudioClip GroundHit() {
  return Clip("ground hit", 0.2F, 0.3F, [](Track& t) {
    Thump(t, 0, 1, 220, 0.08F);
    t.Crackle(0, 0.5F, 0.14F, 14, {1200, 4500});
  });
}

AudioClip BulletFlight() {
  return Clip("bullet flight", 2.5F, 0.5F, [](Track& t) {
    t.Tone(0, 0.8F, {0.02F, 1.4F}, {110, 32});
    // Swells for 1.3 s as its band climbs, against the tone falling beneath it.
    t.Noise(0, 0.5F, {1.3F, 1.1F}, {180, 2600}, 4);
    t.Noise(0, 0.3F, {0.8F, 1.6F}, {90, 400});
    t.Reverb(1.2F, 0.4F);
  });
}

AudioClip BulletImpact() {
  return Clip("bullet impact", 1, 0.75F, [](Track& t) {
    Thump(t, 0, 1.4F, 110, 0.7F);
    t.Crackle(0, 0.7F, 0.25F, 20, {500, 2500});
    t.Saturate(2.5F);
    t.Reverb(1, 0.35F);
  });
}

AudioClip BowPull() {
  return Clip("bow pull", 0.6F, 0.25F, [](Track& t) {
    // The creaks come faster and higher as the limbs bend.
    for (float at = 0.01F; at < 0.5F; at += 0.04F - at * 0.055F) {
      // The gap shrinks from about 0.039 s to 0.013 s. It would reach zero at 0.727 and the loop
      // would never end, so the limit has to stay below that.
      t.Note(at, t.rng.Range(0.4F, 1), {0.001F, 0.03F}, 330 + at * 500, timbres::Wood);
    }
    t.Noise(0, 0.1F, {0.35F, 0.2F}, {1200, 2600}, 2);
  });
}

AudioClip BowShot() {
  return Clip("bow shot", 0.4F, 0.5F, [](Track& t) {
    t.Note(0, 1, {0.001F, 0.28F}, 130, timbres::String);
    Thump(t, 0, 0.8F, 260, 0.06F);
    t.Noise(0.01F, 0.4F, {0.03F, 0.3F}, {4200, 1100}, 3);
  });
}

AudioClip ArrowHit() {
  return Clip("arrow hit", 0.3F, 0.45F, [](Track& t) {
    Thump(t, 0, 1, 240, 0.1F);
    // Knocks 0.028 s apart, about 36 a second, blur into a quiver. Their gain would reach zero at
    // 0.2, where the loop stops.
    for (float at = 0; at < 0.2F; at += 0.028F)
      t.Note(at, 0.4F - at * 2, {0.001F, 0.04F}, 520, timbres::Wood);
  });
}

AudioClip TowerHit() {
  return Clip("tower hit", 0.5F, 0.65F, [](Track& t) {
    Thump(t, 0, 1, 120, 0.35F);
    t.Note(0, 0.6F, {0.001F, 0.25F}, 150, timbres::Wood);
    t.Crackle(0.02F, 0.4F, 0.35F, 18, {600, 3000});
    t.Saturate(2);
  });
}

AudioClip TowerFall() {
  return Clip("tower fall", 2.5F, 0.75F, [](Track& t) {
    t.Noise(0, 0.5F, {0.3F, 2.1F}, {160, 50});
    t.Crackle(0, 0.8F, 2, 140, {300, 2800});
    for (const float at : {0.0F, 0.35F, 0.62F, 0.8F, 1.1F, 1.45F}) {
      // Later blows are weaker: the one at 1.45 s has a gain of 1 - 0.58 = 0.42.
      Thump(t, at, 1 - at * 0.4F, t.rng.Range(80, 140), 0.4F);
      t.Note(at, 0.4F, {0.001F, 0.2F}, t.rng.Range(130, 260), timbres::Wood);
    }
    t.Saturate(2);
    t.Reverb(1.4F, 0.3F);
  });
}

AudioClip Explosion() {
  return Clip("explosion", 1.6F, 0.75F, [](Track& t) {
    Thump(t, 0, 1.3F, 95, 0.8F);
    t.Noise(0, 0.8F, {0.004F, 1.5F}, {1500, 70}, 0.5F);
    t.Crackle(0.1F, 0.35F, 1.2F, 50, {900, 4000});
    t.Saturate(2.5F);
    t.Reverb(1.3F, 0.3F);
  });
}

AudioClip Ice() {
  return Clip("ice", 1.1F, 0.45F, [](Track& t) {
    t.Noise(0, 0.35F, {0.01F, 0.9F}, {2500, 8000}, 2);
    t.Crackle(0, 1, 0.7F, 60, {2000, 8000});
    for (float at = 0; at < 0.55F; at += 0.05F) {
      // Above 3675 Hz the 5.4 partial of steel passes Note's limit of 19845 Hz and is left out, so
      // the highest pings are a little plainer.
      t.Note(at, 0.25F, {0.001F, 0.35F}, t.rng.Range(1800, 4200), timbres::Steel);
    }
    t.Reverb(0.9F, 0.4F);
  });
}

}  // namespace fern::sounds
