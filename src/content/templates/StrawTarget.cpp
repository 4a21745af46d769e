/*
 * Builds a practice target from nested objects: a placed and scaled root, an easel that carries
 * the animator, and a disc that carries the collider and the hit callbacks. A hit on the disc
 * rocks the easel, and the disc with it, and plays a sound.
 */
#include "content/templates/StrawTarget.h"

#include "content/art/places/Props.h"
#include "content/sounds/LevelSounds.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace fern::content {
namespace {

Asset<Clip> Rocking() {
  return {
      "target/rock", [] {
        const auto tilt = [](float degrees) { return Vec3(degrees, 0, 0); };
        return Clip{0.7F}.Turn(
            "",
            {{0, tilt(0)}, {0.1F, tilt(-11)}, {0.3F, tilt(5)}, {0.5F, tilt(-2)}, {0.7F, tilt(0)}});
      }};
}

}  // namespace

PracticeTarget& AddStrawTarget(Vec3 position, float scale) {
  Object& root = NewObject("Target", position, LookRotation(-Flat(position)));
  root.SetLocalScale(scale);
  Object& easel = root.AddChild("Easel");
  auto& animator = easel.Add<Animator>();
  animator.AddState("Still", Asset<Clip>("target/still", [] { return Clip{}; }));
  animator.AddState("Rock", Rocking());
  // The rocking starts and ends at a tilt of 0, so both changes of state can cut without a fade.
  animator.AddTransition("Still", "Rock").OnTrigger("Hit").Fade(0);
  animator.AddTransition("Rock", "Still").Fade(0);

  Object& disc = places::AddStrawTarget(easel);
  disc.Add<Collider>(
      Collider::Box{Vec3(Vec2(1.8F * places::TargetRadius), places::TargetThickness)});
  auto& target = disc.Add<PracticeTarget>();
  target.onHit.Add(Bind(Ref(animator), &Animator::SetTrigger, "Hit"));
  target.onHit.Add(Bind(Ref(AddSound(disc, sounds::ArrowHit())), &AudioSource::Play));
  return target;
}

}  // namespace fern::content
