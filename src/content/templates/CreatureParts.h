#pragma once

#include "content/art/creatures/Creature.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/combat/creatures/AimOutline.h"
#include "game/combat/creatures/Footwork.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/creatures/Pace.h"

// What the templates of the shooting modes' creatures are made of.
namespace fern::content {

// How far short of the player a bite's snout stops: near enough for the jaws to fill the view,
// and far enough for the whole head to stay in front of the eye.
inline constexpr float EyeBiteGap = 1.5F;

// The root carries the rigid body and the body box, so that the aim ray reports the creature.
// The model is its first child.
art::Creature AddCreatureBody(Object& root, art::Species species,
                              const art::CreatureOptions& options, std::string_view bodyTag);
// Gives the first head's box.
Collider& AddHeadBoxes(const art::Creature& creature, std::string_view tag);
// The neck, tail and legs, and the trunk that leaves the root in a lunge.
void AddLimbBoxes(const art::Creature& creature, std::string_view tag);

NavAgent& AddAgent(Object& root, const art::Creature& creature);
// `gait` is the state it runs in, made for that speed.
Footwork& AddFootwork(Animator& animator, const art::Creature& creature, std::string_view gait,
                      float speed);
// Its walk and its run keep pace with the ground that it covers. Add it after the creature's own
// component.
void AddPace(Object& root, AnimationPlayer& animation, const art::CreatureOptions& options,
             std::string_view walk = "Walk", std::string_view run = "Run");
AudioSource& AddVoice(Object& root);
Image& AddHealthBar(Object& root, const art::Creature& creature);
// Looks at the creature from the front, over whatever else is drawn.
Camera& AddShowCamera(Object& root, const art::Creature& creature);

// It is spawned at the feet, and sprays from the chest. `size` is the scale of the root.
Template BloodOf(const art::Creature& creature, float size = 1);
HitFeedback FeedbackOf(const art::Creature& creature);
AimOutline OutlineOf(const art::Creature& creature);

// A dinosaur with all its hit boxes and a marker on the minimap.
art::Creature AddDinosaurBody(Object& root, art::Species species,
                              const art::CreatureOptions& options);

// For the two dinosaur components that roar and bite by the same events.
template <class AI>
void AddDinosaurLife(AI& ai, const art::Creature& creature, AnimationPlayer& animation) {
  namespace events = art::creature_events;
  ai.agent = AddAgent(ai.object, creature);
  ai.Audio = AddVoice(ai.object);
  ai.RunSound = sounds::Run(creature.size);
  ai.Attacksound = sounds::Roar(creature.size);
  ai.DeathSound = sounds::Death(creature.size);
  ai.feedback = FeedbackOf(creature);
  ai.outline = OutlineOf(creature);
  animation.On(events::Lunge, Bind(Ref(ai), &AI::DamageBool));
  animation.On(events::RoarStart, Bind(Ref(ai), &AI::RoarSound));
  animation.On(events::Bite,
               Bind(ai.Audio, &AudioSource::PlayOneShot, sounds::Bite(creature.size), 1.0F));
}

}  // namespace fern::content
