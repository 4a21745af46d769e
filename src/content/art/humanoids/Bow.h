#pragma once

#include "engine/scene/Scene.h"

// Bows and arrows: looks only.
namespace fern::art {

enum class ArrowLook { Plain, Fire, Ice };

// A child whose origin is the nock. Its head lies 0.95 m along its -y axis.
Object& AddArrow(Object& parent, ArrowLook look);

// How far behind the grip the string is, at rest and at full draw.
inline constexpr float BraceHeight = 0.3F;
inline constexpr float DrawLength = 0.8F;
// How long the draw takes. The hand stays on the string if the archer takes just as long.
inline constexpr float DrawSeconds = 0.12F;
// Where an arrow lies on the bow, from the grip: on the shelf beside the riser, clear of the hand.
inline const Vec3 ArrowRest{-0.06F, 0.1F, 0};

// A child, 1.8 m tall, whose origin is the grip and which shoots along its z. Its own Animator
// draws it while the bool "Aiming" is set.
Object& AddBow(Object& parent);

struct FirstPersonBow {
  // As AddBow's but held in a fist, and without an Animator: its limbs bend as far as the arrow
  // is pulled back. Its child 0 shows the nocked arrow, slimmer than the ones seen from afar. It
  // looks right at about (0.2, -0.3, 1) from the camera.
  Ref<Object> model;
  // The arrow itself, within that child. The string follows it as it moves back along z.
  Ref<Object> arrow;
};

FirstPersonBow AddFirstPersonBow(Object& parent);

// Starts making the meshes, for a scene's `prepare`.
void PrepareBows();

}  // namespace fern::art
