#pragma once

#include "engine/ui/Text.h"

// Small components that keep the menu moving.
namespace fern {

// A shine that sweeps across a masked button, then hides itself and lifts the mask.
class UnlockSplash : public Component {
 public:
  float speed = 400;

  void DisableAgain();

  void OnEnable() override { After(3, &UnlockSplash::DisableAgain); }
  void OnStart() override { startPos = object.LocalPosition(); }
  void OnFrame() override;

 private:
  Vec2 startPos;
};

// Turns by a physics step's worth every frame.
class SimpleRotation : public Component {
 public:
  bool antiClockWise = true;
  float rotSpeed = 180;

  void OnFrame() override;
};

// A model that the player turns by dragging.
class CameraRotate : public Component {
 public:
  static constexpr float RestingYaw = 30;

  float rotSpeed = 120;
  bool drag = false;
  // The last turn, in degrees.
  float X = 0;
  // For scenes to set; the model always rests at `RestingYaw`.
  Quat LocalRot;

  // Bound to a drag on the model.
  void OnMouseDrag() { drag = true; }

  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 private:
  float travel = 0;
};

// A creature model's idle loop: it looks about in silence, then makes itself heard.
class TrexMenuSound : public Component {
 public:
  void OnEnable() override { Start(Idle()); }
  void OnDisable() override { StopRoutines(); }

 private:
  Routine Idle();
};

class LevelAnimOrbit : public Component {
 public:
  float speed = 0;

  void OnPhysicsStep() override;
};

class ParticleRotation : public Component {
 public:
  float speed = 10;

  void OnFrame() override;
};

class RotateGameObject : public Component {
 public:
  // Degrees a second about the world's axes; with `local`, the first alone, in radians a second
  // about its own up axis.
  float rot_speed_x = 0;
  float rot_speed_y = 0;
  float rot_speed_z = 0;
  bool local = false;

  void OnPhysicsStep() override;
};

// Types a message after whatever the text already says.
class TextTyper : public Component {
 public:
  float letterPause = 0.5F;
  std::string message;
  Ref<Text> textComp;

  void OnStart() override { Start(TypeText()); }

 private:
  Routine TypeText();
};

struct OrbitSettings {
  float distance = 10;
  float horizontalSpeed = 5;
  float verticalSpeed = 2.5F;
  float distanceSpeed = 10;
  float minVerticalAngle = -20;
  float maxVerticalAngle = 80;
  float minDistance = 5;
  float maxDistance = 50;
  float orbitDamping = 4;
  float distanceDamping = 4;
};

// A camera that the player swings round a target.
class CameraMove : public Component {
 public:
  Ref<Object> target;
  OrbitSettings orbitSettings;

  void OnEnable() override { m_transform = object; }
  void OnLateFrame() override;

 private:
  Ref<Object> m_transform;
  float m_orbitX = 0;
  float m_orbitY = 0;
  float m_orbitDistance = 0;
};

// How far the finger, or else the mouse, moved in this frame: right and up, in tenths of the pixels
// of a 720-line screen.
Vec2 PointerAxes();

}  // namespace fern
