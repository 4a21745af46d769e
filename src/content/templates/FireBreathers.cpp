#include "content/templates/FireBreathers.h"

#include "content/art/effects/Effects.h"
#include "content/templates/CreatureParts.h"
#include "engine/animation/Animator.h"
#include "game/combat/creatures/Effects.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

using enum FlameAI::Dinotype;
namespace events = art::creature_events;

constexpr float JetReach = 14;
// Across a whole field.
constexpr float FireballReach = 46;

art::Species SpeciesOf(FlameAI::Dinotype kind) {
  return kind == BossDino ? art::Species::FireBoss : art::Species::FireBreather;
}

constexpr art::CreatureOptions Options{.runSpeed = 4, .biteDistance = 2.9F, .biteGap = 0.7F};

// The part that burns flies ahead at the speed of the flames, so a quick step aside avoids it.
Object& AddFlameFront(Object& flame, float reach) {
  Object& front = flame.AddChild("Front");
  front.layer = layers::Trigger;
  front.Add<Collider>(Collider::Sphere{0.7F}).trigger = true;
  front.Add<FlameDamage>().reach = reach;
  front.Get<FlameDamage>()->speed = art::FireBreathSpeed;
  return front;
}

void BuildJet(Object& flame, float reach) {
  art::FireBreath(reach).build(flame);
  AudioSource& voice = AddVoice(flame);
  voice.clip = sounds::FireBreath();
  voice.playOnEnable = true;
  flame.Add<DestroyParticleAfterTime>();
}

Template FlameOf(FlameAI::Dinotype kind) {
  return {"Flame", [kind](Object& flame) {
            BuildJet(flame, JetReach);
            Object& front = AddFlameFront(flame, kind == BossDino ? FireballReach : JetReach);
            if (kind == BossDino) art::Fireball().build(front);
          }};
}

// Each of the rules' four poses has a state, and any leads to any other.
Animator& AddAnimator(Object& root, const art::CreatureClips& clips) {
  const std::pair<std::string_view, Asset<Clip>> poses[] = {
      {"idle", clips.idle1}, {"walk", clips.run}, {"Roar", clips.breath}, {"attack", clips.attack}};
  auto& animator = root.Add<Animator>();
  for (const auto& [pose, clip] : poses) {
    animator.AddState(pose, clip);
    for (const auto& other : poses) {
      if (other.first != pose) animator.AddTransition(other.first, pose).When(pose);
    }
  }
  animator.AddState("Death", clips.death);
  return animator;
}

// It is gone a second after its death, so it goes up in flames.
void BurstOnFalling(Animator& animator, const art::Creature& creature) {
  const Template burst{"Burst", [radius = creature.length * 0.55F](Object& root) {
                         art::Explosion(radius).build(root);
                         AudioSource& voice = AddVoice(root);
                         voice.clip = sounds::Explosion();
                         voice.playOnEnable = true;
                         root.Add<DestroyParticleAfterTime>();
                       }};
  animator.On(events::Fall, [burst, torso = creature.torso] { Spawn(burst, torso->Position()); });
}

void BuildFireBreather(Object& root, FlameAI::Dinotype kind) {
  const art::Creature creature = AddDinosaurBody(root, SpeciesOf(kind), Options);
  auto& ai = root.Add<FlameAI>();
  ai.DinoSelected = kind;
  ai.firePoint = creature.mouth;
  ai.VFXs = {FlameOf(kind)};
  ai.HealthBar = AddHealthBar(root, creature);
  ai.feedback = FeedbackOf(creature);
  if (kind == BossDino) {
    ai.rayCaster = root.AddChild("RayCaster", axis::Up * creature.height * 0.6F);
  } else {
    ai.agent = AddAgent(root, creature);
  }
  ai.anim = AddAnimator(root, creature.clips);
  ai.anim->On(events::Breath, Bind(Ref(ai), &FlameAI::SpawnVFX));
  ai.anim->On(events::Bite, Bind(Ref(ai), &FlameAI::TakingDamage));
  const Ref<AudioSource> voice = AddVoice(root);
  for (const auto& [event, sound] : {std::pair{events::RoarStart, sounds::Growl(creature.size)},
                                     {events::Bite, sounds::Bite(creature.size)}}) {
    ai.anim->On(event, Bind(voice, &AudioSource::PlayOneShot, sound, 1.0F));
  }
  BurstOnFalling(*ai.anim, creature);
}

}  // namespace

Template FireBreather(FlameAI::Dinotype kind) {
  return {std::string(art::NameOf(SpeciesOf(kind))),
          [kind](Object& root) { BuildFireBreather(root, kind); }};
}

void PrepareFireBreather(FlameAI::Dinotype kind) { art::PrepareCreature(SpeciesOf(kind), Options); }

}  // namespace fern::content
