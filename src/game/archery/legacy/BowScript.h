#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class FadingGroup;
class Image;
class ParticleSystem;
class Rectangle;

// A bow in the player's own hands: hold to draw, let go to loose along its object's forward axis.
class BowScript : public Component {
 public:
  // Its first child is the nocked arrow.
  Ref<Object> bowModel;
  // Its local pose is the bow's while aiming.
  Ref<Object> bowZoomTransform;
  Ref<Object> arrowModel;
  // How far the arrow is pulled back along z as the bow is drawn. The string follows it.
  float drawLength = 0.1F;
  // Carries an ArrowScript and a rigid body.
  Template arrowPrefab;
  Ref<Object> arrowSpawnOrigin;
  // Upwards in y and forwards in z.
  Vec3 arrowImpulse;
  // The draw, and the rest after a shot.
  float timeToShoot = 0;
  float shootWait = 0;
  float zoomInDuration = 0;
  float zoomOutDuration = 0;
  float camZoomFov = 0;
  Vec3 camZoomOffset;
  std::vector<Ref<ParticleSystem>> prepareParticles;
  std::vector<Ref<ParticleSystem>> aimParticles;
  Template circleParticlePrefab;
  Ref<Rectangle> reticle;
  Ref<FadingGroup> reticleCanvas;
  Ref<Image> centerCircle;

  bool canShoot = false;
  bool shootRest = false;
  bool isAiming = false;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Draw();
  void Loose();
  Routine PrepareSequence();
  Routine ShootSequence();
  void CameraZoom(float fov, Vec3 camPos, Vec3 bowPos, Vec3 bowRot, float duration, bool zoom);
  void ShowArrow(bool state) { bowModel->Child(0).SetActive(state); }
  void ShowReticle(bool state, float duration);

  Vec3 bowOriginalPos;
  Vec3 bowOriginalRot;
  Vec3 arrowOriginalPos;
  Vec3 camOriginalPos;
  float camOriginalFov = 0;
  Vec2 originalImage;
  Task preparing;
  Task shooting;
};

// That bow's arrow. It ends in sparks and a jolt, whatever it touches.
class ArrowScript : public Component {
 public:
  Template hitParticle;
  Ref<ParticleSystem> trailParticle;

 private:
  void OnCollisionEnter(const Collision& collision) override;

  bool spent = false;
};

}  // namespace fern
