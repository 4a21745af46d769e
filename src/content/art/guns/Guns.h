#pragma once

#include "engine/render/Renderer.h"

// The guns, by their number in the roster. They are life-size and point along z.
namespace fern::art {

// The shop's skins; 0 is the factory finish.
inline constexpr int GunSkinCount = 5;
// The skin that a video wins for the shotgun and the MP5. The shop does not sell it.
inline constexpr int RewardSkin = GunSkinCount;

// For the material of a gun's `body`.
Texture GunSkin(int gun, int skin);

// The gun alone, with its middle at the origin and about a metre long whatever its real size:
// for the shop and for portraits.
Template DisplayGun(int gun, int skin = 0);

// A gun in gloved hands, as the player sees it.
struct HeldGun {
  // The parent's new child. Its ClipPlayer has the clips below, of any length, since the rules set
  // their speed. They move only what is below it, and all but "Ready" start at rest; all end there.
  //   "Fire"     one shot, with the pump or the bolt
  //   "Ready"    comes up from below the view
  //   "Reload"   a whole magazine, or one of a shotgun's shells
  //   "Neutral"  at rest
  Ref<Object> model;
  // The model's only child, which holds all that shows; it is switched off behind the scope.
  Ref<Object> rig;
  // The part that takes a skin. Every part's material colour is white.
  Ref<Renderer> body;
  // Both face forward.
  Ref<Object> muzzle;
  Ref<Object> ejectionPort;
  // On a child of the muzzle, which the rules turn about z. They show it at an alpha of 0.5 at
  // most.
  Ref<Renderer> muzzleFlash;

  // Where the model's origin is from the eye: at the hip, and with the sights on the middle of the
  // view. The camera that draws it has this field of view and sees from 1 cm on.
  static constexpr float FieldOfView = 50;
  Vec3 hipPosition;
  Vec3 aimPosition;
};
HeldGun AddHeldGun(Object& parent, int gun);

// A spent case, life-size, along z.
void AddShellCase(Object& object, bool shotgun);
// A bullet for the kill camera, along z: a hand long, so that a camera can ride beside it.
void AddBullet(Object& object, bool sniper);
// Declares the cases and bullets, which are first seen in the middle of play.
void PrepareAmmunition();

}  // namespace fern::art
