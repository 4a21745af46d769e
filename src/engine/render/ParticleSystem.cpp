/*
 * Keeps a list of particles that is aged, moved and refilled once a frame in OnLateFrame. Play and
 * Stop only switch births on and off through the tree of children, while disabling also drops the
 * living particles. Births come from the burst and from the fraction carried in `owed`, and each
 * is placed by Emit and then moved by Advance like any older particle.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

namespace fern {
namespace {

constexpr size_t MostParticles = 400;

// Two explosions side by side should not look the same.
uint64_t NextSeed() {
  static uint64_t seed = 0;
  return ++seed * 7919;
}

Vec3 WithinCone(Rng& rng, Vec3 about, float spread) {
  // Drawing the cosine evenly spreads directions evenly over the cap; a spread of 180 gives -1..1,
  // the whole sphere.
  const float along = rng.Range(std::cos(glm::radians(spread)), 1);
  const float aside = std::sqrt(std::max(1 - along * along, 0.0F));
  const float angle = rng.Range(0, 2 * Pi);
  // The up axis must not be parallel to the direction, or the frame would be undefined.
  const Quat frame = LookRotation(about, std::abs(about.y) > 0.9F ? axis::Forward : axis::Up);
  return frame * Vec3(aside * std::cos(angle), aside * std::sin(angle), along);
}

}  // namespace

ParticleSystem::ParticleSystem(Emitter emitter, Material look)
    : emitter(std::move(emitter)), rng(NextSeed()) {
  material = std::move(look);
}

void ParticleSystem::Play() {
  for (const auto& system : object.GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  for (const auto& system : object.GetAllInChildren<ParticleSystem>()) system->playing = false;
}

void ParticleSystem::Begin() {
  if (std::exchange(playing, true)) return;
  burstDue = true;
  elapsed = owed = 0;
  // Otherwise the first births would be strung out from where it last played.
  lastPosition.reset();
}

void ParticleSystem::OnEnable() {
  if (emitter.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  playing = false;
  particles.clear();
}

void ParticleSystem::OnLateFrame() {
  const float delta = time::Delta();
  // The old ones move before any births, since Emit already advances the new ones by their own
  // age.
  for (Particle& particle : particles) Advance(particle, delta);
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing) return;
  const Vec3 here = object.Position();
  const Vec3 before = std::exchange(lastPosition, here).value_or(here);
  for (int i = std::exchange(burstDue, false) ? emitter.burst : 0; i > 0; --i) Emit(0, here);
  // Births are spread over the frame, or a fast jet would come out in lumps.
  for (owed += emitter.rate * delta; owed >= 1; --owed) {
    // At rate 100 and delta 0.025, 2.5 are owed: two are born, aged 0.015 and 0.005, and 0.5 is
    // carried over.
    const float age = (owed - 1) / emitter.rate;
    Emit(age, Lerp(here, before, InverseLerp(0, delta, age)));
  }
  elapsed += delta;
  playing = emitter.looping || elapsed < emitter.duration;
}

void ParticleSystem::Emit(float age, Vec3 origin) {
  if (particles.size() >= MostParticles) return;
  const auto draw = [this](Emitter::Range range) { return rng.Range(range.min, range.max); };
  const float scale = object.Scale().x;
  Vec3 heading = WithinCone(rng, Normalized(emitter.direction), emitter.spread);
  Vec3 offset = emitter.inwards ? -heading : rng.InsideUnitSphere();
  if (emitter.worldSpace) {
    heading = object.Rotation() * heading * scale;
    offset = object.Rotation() * offset * scale;
  }
  offset = (emitter.flat ? Flat(offset) : offset) * emitter.radius;
  Particle particle{.position = emitter.worldSpace ? origin + offset : offset,
                    .velocity = heading * draw(emitter.speed),
                    .lifetime = draw(emitter.lifetime),
                    .size = draw(emitter.size) * scale,
                    .angle = emitter.spin > 0 ? rng.Range(0, 360) : 0,
                    .spin = rng.Range(-emitter.spin, emitter.spin)};
  Advance(particle, age);
  particles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float delta) const {
  particle.age += delta;
  particle.velocity.y -= emitter.gravity * delta;
  // Dividing slows a particle without ever reversing it, however long the frame: drag 2 over half
  // a second halves the speed.
  particle.velocity /= 1 + emitter.drag * delta;
  particle.position += particle.velocity * delta;
  particle.angle += particle.spin * delta;
}

}  // namespace fern
