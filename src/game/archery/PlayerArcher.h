#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Scene.h"

namespace fern {

class Animator;
class AudioSource;
class LineRenderer;
class ParticleSystem;
class TDManager;
struct MainGameData;

// The archer: a drag up or down bends his aim and shows the arrow's arc, and lifting shoots. He
// shoots along his own x axis.
class PlayerArcher : public Component {
 public:
  // From the nock to the head. The arc begins at the head.
  static constexpr float ArrowLength = 0.95F;
  // How near the arc must pass something to stop at it. An arrow's trigger is as wide.
  static constexpr float ArcRadius = 0.5F;

  MainGameData* data = nullptr;
  // The arrow's speed.
  float shootingForce = 0;
  Ref<Object> bow;
  // It points along its -y axis. Child 0 is its fire look and child 1 its ice look.
  Ref<Object> idleArrow;
  // Every clip must key both, or the bend adds up.
  Ref<Object> spine;
  Ref<Object> chest;
  Ref<Animator> animator;
  Ref<AudioSource> bowPullAudio;
  Ref<AudioSource> bowShootAudio;
  std::vector<Ref<ParticleSystem>> prepareParticles;
  std::vector<Ref<ParticleSystem>> aimParticles;
  Template circleParticlePrefab;
  float timeToShoot = 0;
  Event<> afterShot;

  // What is shot next.
  Template arrow;
  Ref<LineRenderer> lineRenderer;
  Color defaultLineColor{1};
  int predictionLineSteps = 0;
  // Degrees above level.
  float zRotation = 0;

  void ShowArrowPrediction(Vec3 initialPosition, Vec3 initialVelocity, Vec3 gravity);
  Vec3 ArcStart() const { return idleArrow->TransformPoint(-axis::Up * ArrowLength); }
  bool IsReloading() const;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  Vec3 LaunchVelocity() const { return arrowPointer->Right() * shootingForce; }
  void Draw();
  void Bend();
  void Release();
  void Shoot();
  void SetAiming(bool aiming);
  void HideTapHint();
  Routine PrepareSequence();
  void EffectsController();
  Routine ArrowFired();

  // Empty in the older loop's scenes.
  Ref<TDManager> manager;
  Ref<Animator> bowAnimator;
  // Its right axis is the way the arrow leaves.
  Ref<Object> arrowPointer;
  Ref<Object> TapImage;
  float mouseStart = 0;
  bool canAim = true;
  bool canFire = true;
  bool readyToShoot = false;
};

}  // namespace fern
