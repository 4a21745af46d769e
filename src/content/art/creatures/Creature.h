#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/art/creatures/Species.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Clip.h"
#include "engine/render/Renderer.h"

namespace fern::art {

// The events in creatures' clips, for AnimationPlayer::On.
namespace creature_events {
// Walk, run and stagger: a hind foot lands.
inline constexpr std::string_view Step = "Step";
// Attack and pounce: one second before the jaws close, and as they do.
inline constexpr std::string_view Lunge = "Lunge";
inline constexpr std::string_view Bite = "Bite";
// Roar and breath, and the second idle of those that hunt.
inline constexpr std::string_view RoarStart = "RoarStart";
inline constexpr std::string_view RoarStop = "RoarStop";
// Jump and leap: the feet leave the ground. Leap: they are back on it.
inline constexpr std::string_view TakeOff = "TakeOff";
inline constexpr std::string_view TouchDown = "TouchDown";
// Death: the body hits the ground.
inline constexpr std::string_view Fall = "Fall";
// Breath: the jaws are wide open and point ahead.
inline constexpr std::string_view Breath = "Breath";
}  // namespace creature_events

// What a template wants of its creature. Measures are in the space of the root object: if that is
// scaled, divide by its scale.
struct CreatureOptions {
  // On top of the species' own size.
  float scale = 1;
  // The ground speeds at which the feet stay planted when the clips play at speed 1.
  float walkSpeed = 1.9F;
  float runSpeed = 3;
  // Where the victim is. The attack charges up to it, bites and backs off again; a creature too
  // long to fit in front of it is set back behind its root.
  float biteDistance = 10;
  float biteHeight = 1.6F;
  // How far short of the victim the snout stops. Negative reaches into it, to touch a wall.
  float biteGap = 1.1F;
  // Its victim is the viewer, to whom it shows its teeth.
  bool bitesCamera = false;
};

// All move the bones only, never the root. They loop unless it says otherwise.
struct CreatureClips {
  Asset<Clip> walk;
  Asset<Clip> run;
  // Looking about; and grazing, or sniffing the ground and snarling.
  Asset<Clip> idle1;
  Asset<Clip> idle2;
  // Head high and watchful; and crouched to spring.
  Asset<Clip> alert;
  Asset<Clip> crouch;
  // 2 to 4 s, the longer the farther it has to charge. The pounce is the same with a leap.
  Asset<Clip> attack;
  Asset<Clip> pounce;
  Asset<Clip> roar;
  // 1.6 s of spewing fire straight ahead.
  Asset<Clip> breath;
  // Once: 1.1 s, up and down on the spot.
  Asset<Clip> jump;
  // Once: a crouch, 0.5 s in the air and a landing, for a root that is carried forward meanwhile.
  // It springs from a stand and lands into one; or, carried on from a stand or out of the run at
  // evenly spaced points of its stride, it springs with its feet planted and runs on from the
  // moment of touch-down in the stride of `run`, played at the same pace. All are alike from the
  // touch-down on, so a leap can land either way.
  static constexpr int LeapsOutOfRun = 8;
  Asset<Clip> leap;
  Asset<Clip> runningLeap;
  std::vector<Asset<Clip>> leapsOutOfRun;
  // Once: 0.6 s, standing.
  Asset<Clip> hurt;
  // The flinch of `hurt` on the run, for a creature that keeps moving when it is hit.
  Asset<Clip> stagger;
  // Holds its last frame, lying on the ground: after 1.6 s, the fire-breathers after 0.85 s.
  Asset<Clip> death;
};

// A box in the space of `object`:
//   box.object->Add<Collider>(Collider::Box{box.size}, box.center, box.rotation);
struct HitBox {
  Ref<Object> object;
  Vec3 size;
  Vec3 center;
  Quat rotation;
};

struct Creature {
  // The root's new child, which holds the bones and the skin.
  Ref<Object> model;
  Ref<SkinnedMeshRenderer> renderer;
  // The middle of the trunk, which follows a charge or a fall: for things worn on the body.
  Ref<Object> torso;
  Ref<Object> head;
  Ref<Object> jaw;
  // Between the front teeth, facing forward: for fire, and for an attack box.
  Ref<Object> mouth;
  // The legs that it stands on, each from the hip down to the ball of the foot.
  std::vector<std::array<Ref<Object>, 4>> legs;

  // The standing trunk and thighs, on the root.
  HitBox body;
  // On the head bones, clear of the body box. Orthros has two, the others one.
  std::vector<HitBox> heads;
  // The rest of what can be seen, on its bones: trunk, sail, tail, neck and shins. Each counts as
  // body.
  std::vector<HitBox> limbs;

  // Standing, in the root's space: the top of the head or back, snout to tail, half the width.
  float height = 0;
  // Higher still if it bears horns, a crest, spikes or feathers above that: what floats over it
  // clears this.
  float crown = 0;
  float length = 0;
  float radius = 0;
  // How far behind the root its feet stand, midway between the hind and, on all fours, the fore.
  float feetBehind = 0;
  sounds::BodySize size{};
  CreatureClips clips;
};

// Gives `root` the species' body, standing on the root's origin and facing along its z. The clips
// can be played by an Animator or ClipPlayer on the root or on the model. Nothing but the
// renderer needs the mesh.
Creature AddCreature(Object& root, Species species, const CreatureOptions& options = {});

// Starts making the mesh and the clips, so that a creature spawned in play causes no hitch. Call
// it from the scene's builder.
CreatureClips PrepareCreature(Species species, const CreatureOptions& options = {});

std::string_view NameOf(Species species);

}  // namespace fern::art
