#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace fern {

// How a model is photographed.
struct PortraitView {
  glm::ivec2 size{256, 256};
  // The camera's own turn: yaw 180 faces a model that looks along +z, yaw 270 sees its right side
  // with its nose to the right. Positive pitch looks down on it.
  float yaw = 230;
  float pitch = 8;
  float roll = 0;
  float fieldOfView = 25;
  // With a radius, a ball round `focus` fills the picture's height; without, the whole model is
  // fitted, leaving `margin` (a share of the picture) free on each side.
  Vec3 focus;
  float radius = 0;
  float margin = 0.05F;
  Color background{0};
  // Taken as its scene begins, and not when it is first shown, which would hold up play.
  bool early = false;

  bool operator==(const PortraitView&) const = default;
};

// A picture of the template's meshes in studio light, taken once and shared under the
// template's name and the view for as long as something holds it. The template is built out of the
// game's sight and none of its components comes to life, so its builder must strike the pose.
// Costs nothing without a window.
Texture Portrait(const Template& model, const PortraitView& view = {});

}  // namespace fern
