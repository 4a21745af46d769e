#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

namespace fern {

class RigidBody;
class TDDinoAI;
class TDManager;

bool IsDinoHitBox(const Collider& collider);

enum class arrowTypes { Normal, Freeze, Explode };

// An arrow in flight. Its object is its head, and carries its trigger and its rigid body.
class Arrow : public Component {
 public:
  // What the latest hit on a creature is worth, should it kill.
  static inline int hitScore = 0;

  arrowTypes arrowType = arrowTypes::Normal;
  // What a fire and an ice arrow burst into.
  Template explosion;
  Template freezeArea;
  AudioClip HeadShot;
  AudioClip GreatShot;

  // It has hit a head, or a body; and as what.
  bool HShot = false;
  bool BShot = false;
  bool NormalHit = false;
  bool FireHit = false;
  bool FreezHit = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  void StickInto(Collider& hitBox);
  void Burst(Collider& struck, std::string_view key, bool& hitFlag, const Template& effect);
  void Wound(Collider& hitBox, int bodyPoints);

  Ref<RigidBody> body;
  Ref<AudioSource> source;
  Ref<TDManager> manager;
  // It may touch several things in the step that ends its flight; only the first counts.
  bool spent = false;
};

// On a child of an arrow: spins it about its up axis until the arrow hits a creature.
class ArrowRotate : public Component {
  void OnFrame() override;
};

}  // namespace fern
