#pragma once

#include "engine/render/ParticleSystem.h"

// The looks of things that flash, burn and fly apart. Each template is a bare root whose direct
// children carry the particle systems; scaling the root scales the effect. None removes itself, so
// a mode wraps it: {"Blood", [](Object& o) { art::Blood().build(o); o.Add<…>(); }}.
namespace fern::art {

// These play once, whenever they are activated, and are over within two seconds.

// A wound, large enough to be seen from across a clearing.
Template Blood();
// A bullet or an arrow striking the ground; it sprays along z.
Template Dust();
// A cloud that hides a body two or three metres long as it vanishes. It sits on the ground.
Template DeathPuff();
// Stone and dust, for something that has struck the tower.
Template Rubble();
// A jet along z at about `FireBreathSpeed` metres a second. It pours out for `FireBreathSeconds`,
// or for as long as its first flames take to come to the end of a longer reach. A longer jet is
// no wider at its end than one of the usual reach.
inline constexpr float FireBreathSeconds = 0.9F;
inline constexpr float FireBreathSpeed = 16;
inline constexpr float FireBreathReach = 14;
Template FireBreath(float reach = FireBreathReach);
// Seconds until the last of its smoke is gone.
float FireBreathLife(float reach);
// Where that jet lands: flames thrown up for as long as it pours, and a scorch left behind. It
// waits to be played.
Template FireSplash(float reach);
Template Explosion(float radius = 4);
Template Splash();
Template CoinBurst();
// A ring and sparks at the bow as the arrow leaves.
Template BowRelease();
// A spark of light where an arrow strikes.
Template ArrowHit();

// These go on until they are stopped or deactivated, and stand on the ground.

// On a creature about two metres tall.
Template Burning();
Template Frost();
// Ice spikes and cold mist.
Template FreezeArea(float radius = 4);

// For the bow's lists of systems: both wait for Play, and may be played every frame.
// Motes that gather at the arrow's head while the bow is drawn.
ParticleSystem& AddDrawSparkles(Object& arrowHead);
// A glint once it is fully drawn.
ParticleSystem& AddAimGlint(Object& arrowHead);
// What a flying arrow leaves behind; it plays at once.
ParticleSystem& AddArrowTrail(Object& arrow, Color color);

// On a new child of the muzzle: a star of flame `length` metres long, bright at an alpha of 0.5.
MeshRenderer& AddMuzzleFlash(Object& muzzle, float length = 0.25F);

// The creature's skin while the player aims at it.
Material Outlined(Material skin);

}  // namespace fern::art
