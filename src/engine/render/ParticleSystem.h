#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace fern {

// What a particle system gives off. Each particle draws its own value from a Range.
struct Emitter {
  struct Range {
    float min = 0;
    float max = min;
  };

  bool playOnEnable = true;
  bool looping = false;
  // For how long `rate` particles a second come out, unless it loops.
  float duration = 1;
  float rate = 0;
  // All at once, when it starts to play.
  int burst = 0;

  // They start in a ball of this radius (a level disc if `flat`) and fly along the object's forward
  // axis, or `direction` in its space, up to `spread` degrees off it; 180 is every way.
  float radius = 0;
  bool flat = false;
  Vec3 direction{0, 0, 1};
  float spread = 180;
  Range speed{1};
  // Instead they fly from the ball's surface to its centre.
  bool inwards = false;
  Range lifetime{1};
  // Metres a second squared, downwards; negative rises.
  float gravity = 0;
  // The share of its speed that a particle loses in a second, as a rate.
  float drag = 0;
  // Otherwise they move with the object.
  bool worldSpace = true;

  Range size{0.2F};
  // Times its size at the end of its life.
  float growth = 1;
  // At most this many degrees a second, either way, from a random angle.
  float spin = 0;
  // Drawn out along its path by this many seconds of flight.
  float stretch = 0;
  // Lies level instead of facing the camera.
  bool level = false;
  // Drawn as if this many metres nearer, so that the body it sits in does not hide it.
  float lead = 0;
  // Evenly spaced over its life.
  std::vector<Color> colors{Color(1), Color(1, 1, 1, 0)};
};

// Small pictures that fly about, in game time. Without a texture they are soft dots. Sizes and
// speeds follow the object's scale.
class ParticleSystem : public Renderer {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
  };

  explicit ParticleSystem(Emitter emitter = {}, Material look = {.blend = Blend::Transparent});

  Emitter emitter;

  // Both also reach the systems of the object's children. Playing one that plays changes nothing;
  // the particles of one that is stopped live out their lives.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing; }
  std::span<const Particle> Particles() const { return particles; }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void Begin();
  void Emit(float age, Vec3 origin);
  void Advance(Particle& particle, float delta) const;

  std::vector<Particle> particles;
  Rng rng;
  bool playing = false;
  bool burstDue = false;
  float elapsed = 0;
  float owed = 0;
  // Where the object was a frame ago.
  std::optional<Vec3> lastPosition;
};

}  // namespace fern
