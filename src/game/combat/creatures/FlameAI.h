#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/combat/creatures/HitFeedback.h"
#include "game/combat/creatures/LevelLink.h"

namespace fern {

// The survival mode's fire-breathers. The normal kind chases, breathes fire and bites; a boss
// stands its ground and breathes fire whenever it sees the player.
class FlameAI : public Component {
 public:
  enum class Dinotype { NormalDino, BossDino };

  // The next free feedback slots. The level controllers reset them.
  static inline int shotTextCounter = 0;
  static inline int scoreTextCounter = 0;

  Dinotype DinoSelected = Dinotype::NormalDino;
  Ref<Object> player;
  // Where a boss's sight ray starts.
  Ref<Object> rayCaster;
  // Where flames appear; may be empty.
  Ref<Object> firePoint;
  std::vector<Template> VFXs;
  Ref<Animator> anim;
  // A boss has none.
  Ref<NavAgent> agent;
  // The fill is its health, and the parent is the whole display.
  Ref<Image> HealthBar;
  HitFeedback feedback;

  // The level's share of the bar for one hit.
  float hitDamageHead = 0;
  float hitDamageBody = 0;
  // Set by whoever hits it; makes a distant creature of the normal kind give chase.
  bool DinoShot = false;
  // A boss that has been hit sees much farther.
  bool DinoActive = false;
  // False once it is dead.
  bool bodyDeathBool = true;
  bool isDead = false;

  // A hit, after the caller has lowered `HealthBar`.
  void BodyDeath() { TakeHit(HitZone::Body); }
  void HeadDeath() { TakeHit(HitZone::Head); }

  // Animation events.
  void SpawnVFX();
  void TakingDamage() { level.HurtPlayer(); }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Hunt();
  void LookForPlayer();
  void Watch();
  void Chase();
  void Stand(std::string_view pose);
  void Fire();
  void Next();
  void TakePose(std::string_view pose);
  void TakeHit(HitZone zone);
  void Die(HitZone zone);

  LevelLink level;
  int count = 0;
  Template effectToSpawn;
  bool leaving = false;
};

// The front of a flame. It flies along its z until it has burnt the player, once, or met cover,
// or come to the end of its reach.
class FlameDamage : public Component {
 public:
  float speed = 0;
  float reach = 0;

  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void BurnOut();
};

// The look of a jet, which pours from the mouth wherever the head moves while it lasts. It turns
// as the body turns, but not as the head rears and dips with each breath, which would sweep a long
// jet up and down the field. Its front keeps to the line on which it was lit.
class FlameJet : public Component {
 public:
  Ref<Object> mouth;
  Ref<Object> body;

  void OnLateFrame() override;

 private:
  // Its aim as the body held it when it was lit, which it keeps as the body turns.
  std::optional<Quat> aimInBody;
};

// Where a jet's line meets the ground within its reach, or else below where its front burns out,
// its flames splash and scorch the ground once they get there. It rides on the front, and its
// particle systems wait for it to land.
class FlameLanding : public Component {
 public:
  float speed = 0;
  float reach = 0;

  void Land();

  void OnStart() override;
  void OnFrame() override;

 private:
  void LandAt(Vec3 point);

  std::optional<Vec3> crossing;
  float wait = 0;
};

}  // namespace fern
