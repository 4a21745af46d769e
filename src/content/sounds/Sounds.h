#pragma once

#include "engine/audio/AudioClip.h"

// Every sound of the game. Asking for one is cheap, and starts its samples being made.
namespace fern::sounds {

enum class GunClass { Shotgun, Smg, Rifle, Sniper };
enum class BodySize { Small, Medium, Large };
enum class Place { Menu, Jungle, Volcano, Tower };

// Guns. A shotgun's reload is one shell, and `ReloadLast` the last shell and the pump.
AudioClip Shot(GunClass gun);
AudioClip Reload(GunClass gun);
AudioClip ReloadLast();
AudioClip EmptyClick();
AudioClip GunReady();
AudioClip GunSway();
AudioClip MeleeSwing();
AudioClip ShellDrop();

// The player. Steps differ a little from one variant to the next.
inline constexpr int StepVariants = 4;
AudioClip Step(int variant);
AudioClip PlayerHurt();

// Creatures. `Walk` and `Run` are a few footfalls that can follow each other without a gap.
AudioClip Roar(BodySize size);
AudioClip Growl(BodySize size);
AudioClip Bite(BodySize size);
AudioClip Walk(BodySize size);
AudioClip Run(BodySize size);
AudioClip Death(BodySize size);
AudioClip FireBreath();
AudioClip Crow();

// Hits and the kill camera.
AudioClip FleshHit();
AudioClip GroundHit();
AudioClip BulletFlight();
AudioClip BulletImpact();
AudioClip HeadShotSting();
AudioClip GreatShotSting();

// Archery.
AudioClip BowPull();
AudioClip BowShot();
AudioClip ArrowHit();
AudioClip TowerHit();
AudioClip TowerFall();
AudioClip Explosion();
AudioClip Ice();

// The interface.
AudioClip Click();
AudioClip BackClick();
AudioClip Slide();
AudioClip Coins();
AudioClip WinJingle();
AudioClip LoseJingle();

// Loops.
AudioClip Ambience(Place place);
AudioClip Music(Place place);

}  // namespace fern::sounds
