#pragma once

#include "engine/scene/Scene.h"

// Small components that dress the older loop's scenes.
namespace fern {

class Renderer;

// Lowers a heap of broken ice until its trigger meets the ground.
class PlaceOnGround : public Component {
 public:
  bool reachedGround = false;

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
};

// Makes the water's texture drift.
class WaterEffect : public Component {
 public:
  Ref<Renderer> water;

 private:
  void OnFrame() override;
};

// Splashes when a body falls on the collider of its object, and then lets the body through.
class WaterSplash : public Component {
 public:
  Template splashEffect;

 private:
  void OnCreate() override;
  void OnCollisionEnter(const Collision& collision) override;

  Routine checkWater(Ref<Object> objectToCheck, Vec3 contactPoint);

  Ref<Collider> meshCollider;
};

// Keeps its object facing the main camera.
class BillBoard : public Component {
  void OnFrame() override;
};

}  // namespace fern
