#pragma once

#include "engine/physics/Collider.h"
#include "kit/InputControl.h"

namespace fern {

// Walks its object, whose origin is at the feet, in the direction that the view faces.
// Moving the object puts the walker there, on the ground.
class Walker : public Component {
 public:
  static constexpr float EyeHeight = 1.7F;
  static constexpr Collider::Capsule Body{0.4F, 1.8F};

  Ref<InputControl> controls;
  // The object at eye height that the look turns.
  Ref<Object> view;
  LayerMask ground = AllLayers;
  float walkSpeed = 4.5F;
  float sprintSpeed = 8;
  float crouchSpeed = 2.2F;
  float jumpSpeed = 5.5F;
  // Lets a reload go on during a sprint.
  bool sprintReload = false;
  // Only forward input sprints.
  bool forwardSprintOnly = true;
  // Called every physics step.
  std::function<void()> checkForReload;

  // What the walker is doing.
  Vec2 moveInput;
  bool moving = false;
  // The sprint is held or tapped on; it is active only on the move.
  bool sprintWanted = false;
  bool sprintActive = false;
  // Firing and zooming win over a sprint.
  bool cancelSprint = false;
  bool crouched = false;
  bool grounded = true;
  bool jumping = false;
  float fallingDistance = 0;
  // Added to a reach, for a taller or shorter player.
  float playerHeightMod = 0;

  // States that the guns honour, for whatever brings them about.
  bool prone = false;
  bool risingFromProne = false;
  bool holdingBreath = false;
  bool lowerGunForSwim = false;
  bool lowerGunForClimb = false;
  bool hideWeapon = false;
  bool holdingObject = false;

  bool CanRun() const { return sprintActive && moving && !cancelSprint && !crouched && !prone; }
  float Speed() const { return Length(Flat(velocity)); }

  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void ReadControls();
  void Accelerate(float delta);
  void Move(float delta);
  void SettleOnGround();

  Vec3 velocity;
  // Where it last put its object, and where it last stood.
  std::optional<Vec3> lastPosition;
  Vec3 lastFoothold;
};

}  // namespace fern
