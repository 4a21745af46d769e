#include "content/templates/Dinosaurs.h"

#include "content/templates/CreatureParts.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "kit/Minimap.h"

namespace fern::content {
namespace {

using art::Species;

// In roster order. The slim ones are grown to be seen across a glade, and in survival the large
// ones are youngsters, to fit the short bite. The jungle's Raptor draws a multiple of its size,
// and at the largest must still fit in front of the player.
constexpr std::array<float, CreatureCount> HuntingScales{0.95F, 1, 1, 1, 1, 1.35F, 1.2F, 1.35F};
constexpr std::array<float, CreatureCount> SurvivalScales{1, 0.7F, 0.6F, 0.55F, 0.65F, 1, 0.8F, 1};

art::CreatureOptions OptionsOf(Species species, Arena arena) {
  art::CreatureOptions options{.scale = HuntingScales.at(static_cast<int>(species))};
  // Just over the eyes, so that the player looks at teeth rather than at a forehead.
  options.biteHeight = 2.1F;
  // Full grown, their heads need more room than the survival youngsters' to stay in view.
  options.biteGap = EyeBiteGap + 0.6F;
  options.bitesCamera = true;
  if (species == Species::Raptor) options.walkSpeed = 4;
  if (species == Species::Trex) {
    // Its clips are played slowed down.
    options.walkSpeed /= 0.67F;
    options.runSpeed /= 0.6F;
  }
  if (arena == Arena::Survival) {
    options.scale = SurvivalScales.at(static_cast<int>(species));
    // It stops 3 m from the eyes, which is less along the ground.
    options.biteDistance = 2.6F;
    options.biteHeight = 1.6F;
    options.biteGap = EyeBiteGap;
  }
  return options;
}

std::vector<std::pair<std::string_view, Asset<Clip>>> StatesOf(const art::CreatureClips& clips) {
  return {{"Roar", clips.roar},  {"Idle1", clips.idle1}, {"Idle2", clips.idle2},
          {"Walk", clips.walk},  {"Run", clips.run},     {"Attack", clips.attack},
          {"Death", clips.death}};
}

// Until the rules give it something to do, it roars once and then forages.
AnimationPlayer& AddAnimator(Object& holder, const art::CreatureClips& clips) {
  auto& animator = holder.Add<Animator>();
  for (const auto& [name, clip] : StatesOf(clips)) animator.AddState(name, clip);
  animator.AddTransition("Roar", "Idle2").Fade(0.5F);
  return animator;
}

AnimationPlayer& AddClipPlayer(Object& root, const art::CreatureClips& clips) {
  auto& player = root.Add<ClipPlayer>();
  for (const auto& [name, clip] : StatesOf(clips)) player.Add(name, clip);
  player.playFade = 0.25F;
  player.autoPlay = "Roar";
  player.On(art::creature_events::RoarStop, [player = Ref(player)] {
    if (player->IsPlaying("Roar")) player->CrossFade("Idle2", 0.5F);
  });
  return player;
}

// Where CreatureRig looks for it.
AnimationPlayer& AddAnimation(Object& root, Species species, const art::Creature& creature) {
  if (species == Species::Trex) return AddClipPlayer(root, creature.clips);
  return AddAnimator(species == Species::Triceratops ? *creature.model : root, creature.clips);
}

constexpr int RaptorSizes = 3;

// With the strides and the lunge of a Raptor whose root has been scaled by `size`.
art::CreatureClips GrownRaptorClips(float size) {
  art::CreatureOptions options = OptionsOf(Species::Raptor, Arena::Hunting);
  options.scale *= size;
  return art::PrepareCreature(Species::Raptor, options);
}

void FitToSize(AttackingAI& raptor, const art::Creature& creature) {
  const float size = raptor.object.LocalScale().x;
  Animator& animator = *raptor.object.Get<Animator>();
  for (const auto& [name, clip] : StatesOf(GrownRaptorClips(size)))
    animator.State(name).clip = clip;
  raptor.agent->radius += creature.radius * (size - 1);
  raptor.feedback.BloodFX = BloodOf(creature, size);
}

// The event has a player of its own, since the rules replace the body's clip in the first frame.
void AddSizeEvent(AttackingAI& raptor, const art::Creature& creature) {
  auto& player = raptor.object.AddChild("Size").Add<ClipPlayer>();
  player.Add("Appear", {"raptor appears", [] { return Clip{0.1F}.At(0.001F, "Size"); }});
  player.autoPlay = "Appear";
  player.On("Size", Bind(Ref(raptor), &AttackingAI::RaptorSizeHandler));
  player.On("Size", [raptor = Ref(raptor), creature] { FitToSize(*raptor, creature); });
}

// The species that do not count towards the mission are paler on the minimap.
void MarkAsBystander(MinimapMarker& marker) {
  marker.color = Rgb(0xFFD98A);
  marker.size = 9;
}

void BuildDinosaur(Object& root, int rosterIndex, Arena arena) {
  const auto species = static_cast<Species>(rosterIndex);
  const art::CreatureOptions options = OptionsOf(species, arena);
  const art::Creature creature = AddDinosaurBody(root, species, options);
  auto& ai = root.Add<AttackingAI>();
  ai.myDinoName = CreatureRoster.at(rosterIndex).key;
  ai.HealthBar = AddHealthBar(root, creature);
  AnimationPlayer& animation = AddAnimation(root, species, creature);
  AddDinosaurLife(ai, creature, animation);
  AddPace(root, animation, options);
  if (arena == Arena::Survival) return;
  AddShowCamera(root, creature);
  if (species == Species::Raptor) AddSizeEvent(ai, creature);
  if (ai.myDinoName != store::GetString(keys::Animal)) MarkAsBystander(*root.Get<MinimapMarker>());
}

}  // namespace

Template Dinosaur(int rosterIndex, Arena arena) {
  return {std::string(CreatureRoster.at(rosterIndex).templateName),
          [=](Object& root) { BuildDinosaur(root, rosterIndex, arena); }};
}

void PrepareDinosaur(int rosterIndex, Arena arena) {
  const auto species = static_cast<Species>(rosterIndex);
  art::PrepareCreature(species, OptionsOf(species, arena));
  if (species != Species::Raptor || arena != Arena::Hunting) return;
  for (int size = 2; size <= RaptorSizes; ++size) GrownRaptorClips(static_cast<float>(size));
}

}  // namespace fern::content
