/*
 * Makes its clips from one recipe, a sine mixed with noise under a cubic fade, except for music
 * and ambience, which are silent. The public functions choose a name, a length, a pitch and a
 * share of noise. Those for creatures go through Voice, which first scales length and pitch by
 * body size. Thud wraps the synthesis in a function, so the call itself only packs up parameters
 * and the samples are computed when that function runs.
 */
#include "content/sounds/Sounds.h"

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace fern::sounds {
namespace {

// A tone mixed with noise that dies away over the clip's length.
AudioClip Thud(std::string_view name, float length, float hertz, float noisiness) {
  // Captures by value, since the parameters may be gone when this runs.
  const auto make = [=] {
    Samples samples;
    Rng rng;
    samples.values.resize(static_cast<size_t>(length * samples.rate));
    for (size_t i = 0; i < samples.values.size(); ++i) {
      const float t = static_cast<float>(i) / samples.rate;
      const float wave = Lerp(std::sin(2 * Pi * hertz * t), rng.Range(-1, 1), noisiness);
      // Clamp01 ramps the sound up over the first 2 ms, which avoids a click. The cube leaves an
      // eighth of the level half way through and almost nothing at the end. With a noisiness from
      // 0 to 1 the wave stays within 1, so no sample passes 0.4.
      samples.values[i] = 0.4F * wave * Clamp01(t * 500) * std::pow(1 - t / length, 3.0F);
    }
    return samples;
  };
  // The pitch is part of the name, so guns, steps and body sizes that share a word still get names
  // of their own.
  return {length, {fmt::format("{} {}", name, hertz), make}};
}

AudioClip Voice(std::string_view name, BodySize size, float length, float noisiness) {
  // Small keeps the length at 260 Hz, Medium has 1.4 times the length at 165 Hz, and Large 1.8
  // times at 70 Hz: a large roar lasts 1.3 * 1.8 = 2.34 s. A fourth size would push the pitch
  // below zero.
  const auto bulk = static_cast<float>(size);
  return Thud(name, length * (1 + bulk * 0.4F), 260 - bulk * 95, noisiness);
}

AudioClip Silence() { return {1, Asset(Samples{.values = std::vector<float>(44100)})}; }

}  // namespace

// The position in the enum sets the pitch, from 70 Hz for Shotgun to 130 Hz for Sniper, so
// reordering GunClass changes the sounds.
AudioClip Shot(GunClass gun) { return Thud("shot", 0.7F, 70 + 20 * static_cast<float>(gun), 0.7F); }
AudioClip Reload(GunClass gun) {
  return Thud("reload", gun == GunClass::Shotgun ? 0.45F : 1.5F, 600 + 50 * static_cast<float>(gun),
              0.5F);
}
AudioClip Step(int variant) {
  return Thud("step", 0.2F, 80 + 8 * static_cast<float>(variant), 0.3F);
}
AudioClip Roar(BodySize size) { return Voice("Roar", size, 1.3F, 0.3F); }
AudioClip Growl(BodySize size) { return Voice("Growl", size, 1.0F, 0.2F); }
AudioClip Bite(BodySize size) { return Voice("Bite", size, 0.6F, 0.5F); }
AudioClip Walk(BodySize size) { return Voice("Walk", size, 1.0F, 0.1F); }
AudioClip Run(BodySize size) { return Voice("Run", size, 0.7F, 0.1F); }
AudioClip Hurt(BodySize size) { return Voice("Hurt", size, 0.45F, 0.3F); }
AudioClip Death(BodySize size) { return Voice("Death", size, 1.4F, 0.3F); }
AudioClip ReloadLast() { return Thud("ReloadLast", 0.8F, 500, 0.5F); }
AudioClip EmptyClick() { return Thud("EmptyClick", 0.1F, 1500, 0.5F); }
AudioClip GunReady() { return Thud("GunReady", 0.5F, 700, 0.5F); }
AudioClip GunSway() { return Thud("GunSway", 0.35F, 200, 0.9F); }
AudioClip MeleeSwing() { return Thud("MeleeSwing", 0.3F, 200, 0.9F); }
AudioClip ShellDrop() { return Thud("ShellDrop", 0.3F, 3000, 0.1F); }
AudioClip PlayerHurt() { return Thud("PlayerHurt", 0.45F, 150, 0.2F); }
AudioClip FireBreath() { return Thud("FireBreath", 1.8F, 90, 0.9F); }
AudioClip Crow() { return Thud("Crow", 0.9F, 700, 0.4F); }
AudioClip FleshHit() { return Thud("FleshHit", 0.25F, 110, 0.4F); }
AudioClip GroundHit() { return Thud("GroundHit", 0.2F, 160, 0.7F); }
AudioClip BulletFlight() { return Thud("BulletFlight", 2.5F, 300, 0.8F); }
AudioClip BulletImpact() { return Thud("BulletImpact", 1.0F, 60, 0.4F); }
AudioClip HeadShotSting() { return Thud("HeadShotSting", 0.9F, 880, 0); }
AudioClip GreatShotSting() { return Thud("GreatShotSting", 0.7F, 660, 0); }
AudioClip BowPull() { return Thud("BowPull", 0.6F, 140, 0.4F); }
AudioClip BowShot() { return Thud("BowShot", 0.4F, 220, 0.3F); }
AudioClip ArrowHit() { return Thud("ArrowHit", 0.3F, 180, 0.4F); }
AudioClip TowerHit() { return Thud("TowerHit", 0.5F, 90, 0.4F); }
AudioClip TowerFall() { return Thud("TowerFall", 2.5F, 50, 0.6F); }
AudioClip Explosion() { return Thud("Explosion", 1.6F, 55, 0.7F); }
AudioClip Ice() { return Thud("Ice", 1.1F, 2400, 0.4F); }
AudioClip Click() { return Thud("Click", 0.08F, 900, 0.1F); }
AudioClip BackClick() { return Thud("BackClick", 0.08F, 600, 0.1F); }
AudioClip Slide() { return Thud("Slide", 0.2F, 400, 0.8F); }
AudioClip Coins() { return Thud("Coins", 0.6F, 1760, 0); }
AudioClip WinJingle() { return Thud("WinJingle", 2.8F, 523, 0); }
AudioClip LoseJingle() { return Thud("LoseJingle", 2.8F, 196, 0); }
AudioClip Ambience(Place) { return Silence(); }
AudioClip Music(Place) { return Silence(); }

}  // namespace fern::sounds
