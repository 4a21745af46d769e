/*
 * Builds three animals that are not part of the dinosaur roster: one that attacks, one that is
 * prey and one that is harmless. Each builder adds the body first, because the agent, hit boxes,
 * blood and camera are all measured from the creature it returns. AddAnimal then makes the parts
 * they share, and the builder adds the clips, pace and sounds that its own AI component uses.
 */
#include "content/templates/Animals.h"

#include "content/templates/CreatureParts.h"
#include "game/combat/creatures/AttackingBeastAI.h"
#include "game/combat/creatures/Effects.h"
#include "game/combat/creatures/OtherAnimalAI.h"
#include "game/combat/creatures/SurvivalAI.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

using art::Species;

// The rules play the run half as fast again.
art::CreatureOptions RunningAt(float speed) { return {.walkSpeed = 2, .runSpeed = speed / 1.5F}; }

template <class Floating>
Template RisingText(std::string name, float speed, float characterSize) {
  // Captures by value, because the text is built long after this call has returned.
  return {std::move(name), [=](Object& root) {
            auto& text = root.Add<TextMesh>();
            text.fontSize = 300;
            text.characterSize = characterSize;
            root.Add<Floating>().textspeed = speed;
          }};
}

// The clip player comes back empty and HeadCollider unset. The caller fills in both, since clip
// names and head tags differ between the animals.
Animal AddAnimal(Object& root, const art::Creature& creature) {
  auto& player = root.Add<ClipPlayer>();
  player.playFade = 0.25F;
  return {.agent = AddAgent(root, creature),
          .Anim = player,
          .Audio = AddVoice(root),
          .DeathSound = sounds::Death(creature.size),
          .ShotText = RisingText<TextScript>("ShotText", 3, 0.018F),
          .ScoreText = RisingText<ScoreText>("ScoreText", 1.4F, 0.028F),
          .BloodFX = BloodOf(creature)};
}

void AddClips(ClipPlayer& player, const art::CreatureClips& clips) {
  player.Add("Walk", clips.walk);
  player.Add("Run", clips.run);
  player.Add("Idle1", clips.idle1);
  player.Add("Idle2", clips.idle2);
  player.Add("Attack", clips.attack);
  player.Add("Death", clips.death);
}

void BuildBeast(Object& root) {
  const auto creature =
      AddCreatureBody(root, Species::Dimetrodon, RunningAt(6), tags::AttackBodyBeast);
  // Limbs carry the body's tag, so a hit on a leg counts as one on the trunk.
  AddLimbBoxes(creature, tags::AttackBodyBeast);
  auto& ai = root.Add<AttackingBeastAI>();
  ai.animal = AddAnimal(root, creature);
  ai.animal.HeadCollider = AddHeadBoxes(creature, tags::AttackHeadBeast);
  AddClips(*ai.animal.Anim, creature.clips);
  // Takes the same options as the body, so that the pace is reckoned from the speeds the clips
  // were made for: 2 for the walk and 6 / 1.5 = 4 for the run.
  AddPace(root, *ai.animal.Anim, RunningAt(6));
  ai.RunSound = sounds::Run(creature.size);
  ai.AttackSound = sounds::Roar(creature.size);
  ai.IdleSound = sounds::Growl(creature.size);
  ai.AnimalCam = AddShowCamera(root, creature);
  // Off from the start, so that the beast's camera shows nothing until it is switched on.
  ai.AnimalCam->SetEnabled(false);
}

void BuildPrey(Object& root) {
  const auto creature = AddCreatureBody(root, Species::Parasaurolophus, RunningAt(8), tags::Body);
  auto& ai = root.Add<SurvivalAI>();
  ai.animal = AddAnimal(root, creature);
  ai.animal.HeadCollider = AddHeadBoxes(creature, tags::Head);
  AddClips(*ai.animal.Anim, creature.clips);
  AddPace(root, *ai.animal.Anim, RunningAt(8));
  ai.RunSound = sounds::Run(creature.size);
}

// Its rules make no sound, so its clips pick the footfalls.
void AddFootfalls(ClipPlayer& player, sounds::BodySize size) {
  auto& feet = player.object.Add<AudioManager>();
  feet.Audio = AddVoice(player.object);
  // This is a second source beside the one from AddAnimal, so the shorter reach applies to the
  // footfalls alone.
  feet.Audio->maxDistance = 35;
  feet.WalkSound = sounds::Walk(size);
  feet.RunSound = sounds::Run(size);
  // The names must match those that BuildHarmlessAnimal gives its clips, in lower case.
  player.On(art::creature_events::Step, [feet = Ref(feet), player = Ref(player)] {
    feet->Walk = player->IsPlaying("walk");
    feet->Run = player->IsPlaying("run");
    feet->AnimalSounds();
    // A step that falls while the last sound is still playing does not restart it.
    if (!feet->Audio->IsPlaying()) feet->Audio->Play();
  });
}

void BuildHarmlessAnimal(Object& root) {
  const auto creature = AddCreatureBody(root, Species::Gallimimus, RunningAt(6), tags::OtherAnimal);
  auto& ai = root.Add<OtherAnimalAI>();
  ai.animal = AddAnimal(root, creature);
  ClipPlayer& player = *ai.animal.Anim;
  player.Add("walk", creature.clips.walk);
  player.Add("run", creature.clips.run);
  // The animal has a single idle, and the creature's second idle clip plays under the first one's
  // name.
  player.Add("idle1", creature.clips.idle2);
  player.Add("death", creature.clips.death);
  AddPace(root, player, RunningAt(6), "walk", "run");
  AddFootfalls(player, creature.size);
}

}  // namespace

Template Beast() { return {"Dimetrodon", BuildBeast}; }
Template Prey() { return {"Parasaurolophus", BuildPrey}; }
Template HarmlessAnimal() { return {"Gallimimus", BuildHarmlessAnimal}; }

// Keep the species and speed the same as in BuildHarmlessAnimal, or something other than what is
// later built gets prepared.
void PrepareHarmlessAnimal() { art::PrepareCreature(Species::Gallimimus, RunningAt(6)); }

}  // namespace fern::content
