#pragma once

#include "content/art/humanoids/Bow.h"
#include "engine/animation/Clip.h"
#include "engine/core/Asset.h"
#include "engine/scene/Scene.h"

// The archer and the goblins: looks and clips only. None has a collider but the
// ragdoll.
namespace fern::art {

// In blue, with a red feathered cap; in an orange hood; in steel, with a white beard.
enum class Outfit { Ranger, Ember, Warden };

// About 2.3 m tall. He stands on the root's origin and shoots along its x
// axis; the camera sees him from behind and from his right, which is -z.
//
// The aim turns `spine` and `chest` about their own z axes after every frame's animation, and reads
// the arrow's pitch back from the spine. So:
//  - every clip keys the rotation of both;
//  - in `aim` both stand, in the root's space, at exactly Euler(0, 0, 90) throughout: x up the
//    back, z along the root's z. The other clips stay within a few degrees of that;
//  - in `aim` the idle arrow points along the root's x, within 0.1 m of its z = 0;
//  - head, arms, bow and idle arrow hang from the chest.
struct Archer {
  Ref<Object> spine;
  Ref<Object> chest;
  // Its origin is the grip. It has an Animator of its own, drawn while the bool "Aiming" is set.
  Ref<Object> bow;
  // Laid out as AddArrow's. Its child 0 is the fire look and child 1 the ice look, both hidden.
  Ref<Object> idleArrow;
  // For an Animator on the root. The first two loop. `reload` lasts 0.55 s, and the idle arrow is
  // hidden for its first half.
  Asset<Clip> idle;
  Asset<Clip> aim;
  Asset<Clip> reload;
};

Archer AddArcher(Object& root, Outfit outfit = Outfit::Ranger);
// To be added after whatever bends his aim, so that it runs after the bend. As he aims high he tips
// his hips back under him and bends his knees, his feet where they stood, rather than folding back
// at the waist alone, and tips his head back less than the bow. The spine and all that it carries,
// the bow and the arrow too, stay as the bend left them.
void LeanIntoHighAims(Object& root, const Archer& archer);

// Spawned in the archer's place as the tower collapses under him. It falls and comes to rest.
Template ArcherRagdoll(Outfit outfit = Outfit::Ranger);

enum class GoblinKind { Scout, Slinger };

// In a goblin's `toss`: the arrow leaves the hand.
inline constexpr std::string_view GoblinRelease = "Release";

struct Goblin {
  // A loop of more than 2 s for a ClipPlayer on the root: it taunts, winds up and throws.
  Asset<Clip> toss;
  // Where the hand is at the release, in the root's space.
  Vec3 releasePoint;
};

// About 2.1 m tall, standing on the root's origin and facing along its z.
Goblin AddGoblin(Object& root, GoblinKind kind);
// A child whose origin is the head, pointing along z.
Object& AddGoblinArrow(Object& parent);

// Starts making the meshes and clips of that archer and of the goblins, for the scene's `prepare`.
void PrepareHumanoids(Outfit outfit = Outfit::Ranger);

}  // namespace fern::art
