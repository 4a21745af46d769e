#pragma once

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace fern {

// Looks along its object's forward axis. Live cameras are drawn in the order of their `depth`.
class Camera : public Component {
 public:
  enum class Clear {
    Sky,
    // With `background`, which may be transparent in a texture.
    Color,
    // Keeps the picture so far: for the gun in hand, which then never pokes through a wall.
    Depth,
  };

  // The earliest live camera whose object is tagged "MainCamera".
  static Ref<Camera> Main();

  float depth = 0;
  LayerMask cullingMask = AllLayers;
  Clear clear = Clear::Sky;
  Color background{0, 0, 0, 1};
  // From the bottom of the picture to its top.
  float fieldOfView = 60;
  bool orthographic = false;
  // Half the picture's height, in metres.
  float orthographicSize = 5;
  float nearClip = 0.1F;
  float farClip = 1000;
  // Moves the picture's centre; (0.25, 0) puts it three quarters of the way across.
  Vec2 lensShift;
  // From Texture::RenderTarget; without one it draws to the screen. A camera with a target draws
  // only in frames in which the target is shown.
  Texture target;

  // Pixels from the bottom left; z is the distance ahead, negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;

  glm::ivec2 PixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
};

}  // namespace fern
