/*
 * Supplies the parts from which creature templates are put together: body and hit boxes, agent,
 * pace, voice, health bar, camera and hit effects. AddCreatureBody or AddDinosaurBody comes first,
 * since the other parts take their sizes from the art::Creature it returns. Most sizes are a share
 * of the creature's length, height or radius, held between limits so that very small and very
 * large species still work.
 */
#include "content/templates/CreatureParts.h"

#include "content/art/effects/Effects.h"
#include "content/art/interface/Emblems.h"
#include "content/art/interface/Widgets.h"
#include "content/sounds/LevelSounds.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/creatures/Effects.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"
#include "kit/Minimap.h"

namespace fern::content {
namespace {

Collider& AddBox(const art::HitBox& box, std::string_view tag) {
  // The tag goes on the box's own object and not on the root, so a hit can tell head from body.
  box.object->tag = tag;
  return box.object->Add<Collider>(Collider::Box{box.size}, box.center, box.rotation);
}

}  // namespace

art::Creature AddCreatureBody(Object& root, art::Species species,
                              const art::CreatureOptions& options, std::string_view bodyTag) {
  root.layer = layers::Creature;
  const art::Creature creature = art::AddCreature(root, species, options);
  auto& body = root.Add<RigidBody>();
  // Kinematic, so that forces and collisions do not push the creature about; its movement has to
  // come from elsewhere.
  body.kinematic = body.freezeRotation = true;
  AddBox(creature.body, bodyTag);
  return creature;
}

// Needs at least one head. All heads get a box and the tag, but only the first one's collider is
// returned.
Collider& AddHeadBoxes(const art::Creature& creature, std::string_view tag) {
  for (const art::HitBox& head : creature.heads) AddBox(head, tag);
  return *creature.heads.front().object->Get<Collider>();
}

void AddLimbBoxes(const art::Creature& creature, std::string_view tag) {
  for (const art::HitBox& limb : creature.limbs) AddBox(limb, tag);
}

art::Creature AddDinosaurBody(Object& root, art::Species species,
                              const art::CreatureOptions& options) {
  const art::Creature creature = AddCreatureBody(root, species, options, tags::AttackBody);
  AddHeadBoxes(creature, tags::AttackHead);
  AddLimbBoxes(creature, tags::AttackBody);
  root.Add<MinimapMarker>();
  return creature;
}

NavAgent& AddAgent(Object& root, const art::Creature& creature) {
  auto& agent = root.Add<NavAgent>();
  // It stands still until its AI sets a speed.
  agent.speed = 0;
  agent.radius = creature.radius + 0.4F;
  // Long creatures turn more slowly, in degrees a second: 5 m gives 140, 10 m or more gives 70,
  // and anything under about 2.9 m gives 240.
  agent.angularSpeed = std::clamp(700 / creature.length, 70.0F, 240.0F);
  return agent;
}

Footwork& AddFootwork(Animator& animator, const art::Creature& creature, std::string_view gait,
                      float speed) {
  auto& footwork = animator.object.Add<Footwork>();
  footwork.animator = animator;
  footwork.gait = gait;
  footwork.gaitSpeed = speed;
  footwork.feetBehind = creature.feetBehind;
  footwork.legs = creature.legs;
  return footwork;
}

void AddPace(Object& root, AnimationPlayer& animation, const art::CreatureOptions& options,
             std::string_view walk, std::string_view run) {
  auto& pace = root.Add<Pace>();
  pace.animation = animation;
  // Pairs each clip's name with its speed, so the names must be those the animation knows and the
  // options those the body was made with.
  pace.strides = {{std::string(walk), options.walkSpeed}, {std::string(run), options.runSpeed}};
}

AudioSource& AddVoice(Object& root) {
  auto& voice = root.Add<AudioSource>();
  voice.spatialBlend = 1;
  voice.maxDistance = 110;
  return voice;
}

Image& AddHealthBar(Object& root, const art::Creature& creature) {
  const Vec2 size(220, 26);
  // A creature 6 m long gets a bar 1.8 m wide. The limits take hold below about 4.3 m and above 8
  // m.
  const float metres = std::clamp(creature.length * 0.3F, 1.3F, 2.4F);
  // Over the head, which would otherwise cover it as the creature comes near.
  const float ahead = root.InverseTransformPoint(creature.mouth->Position()).z;
  const Vec3 above(0, creature.crown + 0.55F, ahead * 0.8F);
  // The last argument is canvas units to the metre: 220 / 1.8, about 122, for that bar.
  Object& canvas = ui::NewWorldCanvas(root, "Health", above, size, size.x / metres);
  return ui::Bar(canvas, "HealthBar", ui::Stretch(), theme::Red);
}

Camera& AddShowCamera(Object& root, const art::Creature& creature) {
  const Vec3 head = root.InverseTransformPoint(creature.head->Position());
  // Whichever is greater decides, so that both long and tall creatures fit. At 10 m long and 3 m
  // high it is 6.2 m, from the length.
  const float distance = std::max(creature.length * 0.62F, creature.height * 1.5F);
  const Vec3 subject(0, creature.height * 0.47F, head.z * 0.2F);
  Vec3 place = subject + Normalized({0.8F, 0, 0.7F}) * distance * 1.35F;
  // No farther to the side than a lane is wide.
  place.z += std::max(place.x - 5.5F, 0.0F) * 0.6F;
  // Has to follow the line above, which needs the uncut value. In the same example x is about 6.3,
  // so z grows by about 0.5 before x is cut to 5.5.
  place.x = std::min(place.x, 5.5F);
  // Replaces the height that came from the subject, and must be set before LookRotation reads the
  // place.
  place.y = std::max(creature.height * 0.45F, 1.3F);
  auto& camera = root.AddChild("Camera", place, LookRotation(subject - place)).Add<Camera>();
  camera.depth = 5;
  camera.fieldOfView = 55;
  camera.cullingMask = layers::WorldView;
  return camera;
}

Template BloodOf(const art::Creature& creature, float size) {
  const art::HitBox& trunk = creature.body;
  // The middle of the trunk box's front face, raised by a fifth of the box's height. The size
  // argument scales it for a creature built larger or smaller.
  const Vec3 chest = (trunk.center + trunk.size * Vec3(0, 0.2F, 0.5F)) * size;
  const float scale = std::clamp(creature.radius * size * 1.3F, 0.7F, 1.6F);
  // Holds plain values and not the creature, so the template does not depend on it later.
  return {"Blood", [chest, scale, thud = sounds::FleshHit()](Object& root) {
            Object& wound = root.AddChild("Wound", chest);
            wound.SetLocalScale(scale);
            art::Blood().build(wound);
            AddSound(root, thud).playOnEnable = true;
            root.Add<DestroyParticleAfterTime>();
          }};
}

HitFeedback FeedbackOf(const art::Creature& creature) {
  return {.headShotSprite = art::HeadShotMark(),
          .bodyShotSprite = art::BodyShotMark(),
          .BloodFX = BloodOf(creature)};
}

AimOutline OutlineOf(const art::Creature& creature) {
  AimOutline outline;
  outline.normalMat = creature.renderer->material;
  // Derived from the normal material, which therefore has to be set first. Both are kept so that
  // the outline can be taken off again.
  outline.outlinedMat = art::Outlined(outline.normalMat);
  return outline;
}

}  // namespace fern::content
