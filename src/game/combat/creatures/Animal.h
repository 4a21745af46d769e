#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "game/combat/creatures/LevelLink.h"

namespace fern {

class Collider;
struct Wander;

// What the beast, the prey and the harmless animal have in common. They play plain clips, and
// answer a shot with texts that float up in the world.
struct Animal {
  Ref<NavAgent> agent;
  Ref<ClipPlayer> Anim;
  Ref<AudioSource> Audio;
  AudioClip DeathSound;
  Template ShotText;
  Template ScoreText;
  Template BloodFX;
  // Empty on the harmless animal. It goes off in the fall, with all the other hit boxes.
  Ref<Collider> HeadCollider;
  Ref<Object> MainCam;
  Ref<GameManager> _GameManager;

  // Finds the player, the level and the waypoints.
  void Start(Wander& wander, std::string_view wayPointPrefix, int wayPoints);
  float PlayerDistance() const;
  void Act(std::string_view clip, float speed, float playback = 1) const;
  // An empty clip is silence.
  void Sound(const AudioClip& clip) const;

  void Say(const Template& text, std::string_view words, Color color) const;
  // Blood, the death clip and cry, and no more hit boxes.
  void Fall(std::string_view clip) const;
  // Falls as a hunting level's target, which is counted and scored, and is removed later.
  void DieAsTarget(HitZone zone) const;
};

}  // namespace fern
