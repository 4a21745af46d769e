#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Scene.h"

// The raiders on foot of the older tower-defence loop: looks and clips only.
namespace fern::art {

// A goblin with a knife (1.7 m), an orc with an axe (2.3 m), an ogre with a club (3 m).
enum class WalkerKind { Runner, Grunt, Brute };

// The speeds, in metres a second, at which its feet do not slide.
struct WalkerPace {
  float walk = 1.5F;
  float run = 3.5F;
};

// An empty object that follows the body, and the box about its origin that covers that part.
struct BodyPart {
  Ref<Object> object;
  Vec3 size;
};

// For an Animator on the root. The first three loop.
struct WalkerClips {
  Asset<Clip> run;
  Asset<Clip> walk;
  // Stands and shakes its weapon.
  Asset<Clip> idle;
  // On the spot: drops to one knee and gets up again, in 1.2 s.
  Asset<Clip> legHit;
  // Reels for 0.6 s while it walks on.
  Asset<Clip> headShot;
};

struct Walker {
  // Named "legs collider", "chest" and "head_end".
  BodyPart legs;
  BodyPart chest;
  BodyPart head;
  WalkerClips clips;
  float height = 0;
};

// Stands on the root's origin, facing along its z. It has one renderer.
Walker AddWalker(Object& root, WalkerKind kind, WalkerPace pace = {});
// The same objects under the same names. It falls on its back by itself, out of whatever pose they
// are given before its first frame, and lies level with the root. It has no collider and no clips.
Walker AddFallingWalker(Object& root, WalkerKind kind);
// The walker's shape in chunks that tumble apart: children named "ice cell", each with a renderer,
// a collider and a rigid body.
void AddIcePieces(Object& root, WalkerKind kind);

// Starts making its meshes and clips, for the scene's `prepare`.
WalkerClips PrepareWalker(WalkerKind kind, WalkerPace pace = {});

}  // namespace fern::art
