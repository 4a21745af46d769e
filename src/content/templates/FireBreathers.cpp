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

art::Species SpeciesOf(FlameAI::Dinotype kind) {
  return kind == BossDino ? art::Species::FireBoss : art::Species::FireBreather;
}

// A boss neither runs nor bites.
art::CreatureOptions OptionsOf(FlameAI::Dinotype kind) {
  if (kind == BossDino) return {};
  return {.runSpeed = 4, .biteDistance = 2.9F, .biteGap = EyeBiteGap, .bitesCamera = true};
}

// The part that burns flies ahead at the speed of the flames, so a quick step aside avoids it.
Object& AddFlameFront(Object& flame, float reach) {
  Object& front = flame.AddChild("Front");
  front.layer = layers::Trigger;
  front.Add<Collider>(Collider::Sphere{0.7F}).trigger = true;
  auto& damage = front.Add<FlameDamage>();
  damage.speed = art::FireBreathSpeed;
  damage.reach = reach;
  Object& landing = front.AddChild("Landing");
  art::FireSplash(reach).build(landing);
  auto& lands = landing.Add<FlameLanding>();
  lands.speed = art::FireBreathSpeed;
  lands.reach = reach;
  return front;
}

// The look with its sound, gone when both are over.
Template Heard(const Template& effect, const AudioClip& sound,
               float seconds = DestroyParticleAfterTime::UsualSeconds) {
  return {effect.name, [effect, sound, seconds](Object& root) {
            effect.build(root);
            AudioSource& voice = AddVoice(root);
            voice.clip = sound;
            voice.playOnEnable = true;
            root.Add<DestroyParticleAfterTime>().seconds = seconds;
          }};
}

// The flames follow the mouth that breathes them; the front that burns keeps to its line.
Template Jet(float reach) {
  return {"Jet", [reach](Object& flame) {
            Object& jet = flame.AddChild("Jet");
            art::FireBreath(reach).build(jet);
            jet.Add<FlameJet>();
          }};
}

void BuildJet(Object& flame) {
  constexpr float Reach = 14;
  Heard(Jet(Reach), sounds::FireBreath()).build(flame);
  AddFlameFront(flame, Reach);
}

// One long stream that crosses the whole field.
void BuildLongJet(Object& flame) {
  constexpr float Reach = 46;
  Heard(Jet(Reach), sounds::FireBreath(), art::FireBreathLife(Reach)).build(flame);
  AddFlameFront(flame, Reach);
}

// Each of the rules' four poses has a state, and any leads to any other. It never walks on the
// spot.
Animator& AddAnimator(Object& root, const art::CreatureClips& clips) {
  const std::pair<std::string_view, Asset<Clip>> poses[] = {
      {"idle", clips.idle1}, {"walk", clips.run}, {"Roar", clips.breath}, {"attack", clips.attack}};
  auto& animator = root.Add<Animator>();
  for (const auto& [pose, clip] : poses) {
    animator.AddState(pose, clip);
    for (const auto& other : poses) {
      if (other.first == pose) continue;
      Transition& change = animator.AddTransition(other.first, pose).When(pose);
      if (pose == "walk") change.When(Footwork::Moving);
    }
  }
  animator.AddTransition("walk", "idle").When(Footwork::Moving, false);
  animator.AddState("Death", clips.death);
  return animator;
}

// It is gone a second after its death, so it goes up in flames.
void BurstOnFalling(Animator& animator, const art::Creature& creature) {
  const Template burst = Heard(art::Explosion(creature.length * 0.55F), sounds::Explosion());
  animator.On(events::Fall, [burst, torso = creature.torso] { Spawn(burst, torso->Position()); });
}

void BindEvents(FlameAI& ai, const art::Creature& creature) {
  ai.anim->On(events::Breath, Bind(Ref(ai), &FlameAI::SpawnVFX));
  ai.anim->On(events::Bite, Bind(Ref(ai), &FlameAI::TakingDamage));
  const Ref<AudioSource> voice = AddVoice(ai.object);
  for (const auto& [event, sound] : {std::pair{events::RoarStart, sounds::Growl(creature.size)},
                                     {events::Bite, sounds::Bite(creature.size)}}) {
    ai.anim->On(event, Bind(voice, &AudioSource::PlayOneShot, sound, 1.0F));
  }
  BurstOnFalling(*ai.anim, creature);
}

void BuildFireBreather(Object& root, FlameAI::Dinotype kind) {
  const art::Creature creature = AddDinosaurBody(root, SpeciesOf(kind), OptionsOf(kind));
  auto& ai = root.Add<FlameAI>();
  ai.DinoSelected = kind;
  ai.firePoint = creature.mouth;
  ai.VFXs = {Template{"Flame", kind == BossDino ? BuildLongJet : BuildJet}};
  ai.HealthBar = AddHealthBar(root, creature);
  ai.feedback = FeedbackOf(creature);
  ai.anim = AddAnimator(root, creature.clips);
  if (kind == BossDino) {
    ai.rayCaster = root.AddChild("RayCaster", axis::Up * creature.height * 0.6F);
  } else {
    ai.agent = AddAgent(root, creature);
    // Its rules only look straight ahead, and would lose a player who steps aside for good.
    const Ref footwork(AddFootwork(*ai.anim, creature, "walk", OptionsOf(kind).runSpeed));
    // The jet stays where it was lit, and so must the jaws.
    ai.anim->On(events::Breath, Bind(footwork, &Footwork::HoldStill, art::FireBreathSeconds));
  }
  BindEvents(ai, creature);
}

}  // namespace

Template FireBreather(FlameAI::Dinotype kind) {
  return {std::string(art::NameOf(SpeciesOf(kind))),
          [kind](Object& root) { BuildFireBreather(root, kind); }};
}

void PrepareFireBreather(FlameAI::Dinotype kind) {
  art::PrepareCreature(SpeciesOf(kind), OptionsOf(kind));
}

}  // namespace fern::content
