#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace fern {

class Painter;

// Base of all that cameras see. It shows while it is enabled, to cameras that see its layer.
class Renderer : public Component {
 public:
  Material material;
};

enum class Shadow {
  None,
  // Scenery: drawn into the shadow map once a scene, and again if one comes or goes.
  Static,
  // Drawn into it every frame, while near the camera.
  Moving,
};

class MeshRenderer : public Renderer {
 public:
  // A simpler mesh that stands in beyond a distance; an empty one hides the object.
  struct Level {
    float from = 0;
    Asset<Mesh> mesh;
  };

  MeshRenderer() = default;
  explicit MeshRenderer(Asset<Mesh> mesh, Material look = {}, Shadow shadow = Shadow::None)
      : mesh(std::move(mesh)), shadow(shadow) {
    material = std::move(look);
  }

  Asset<Mesh> mesh;
  Shadow shadow = Shadow::None;
  // Nearest first. Distances are from the camera to the nearest point of the first mesh's box, and
  // count for less through a narrow field of view. A level that shows comes sooner where the one
  // before it would crowd its triangles into too few pixels.
  std::vector<Level> levels;
  float drawDistance = std::numeric_limits<float>::infinity();
};

// A mesh bent by bones, which are ordinary objects. A vertex goes to
// bone.Matrix() * inverseBindPose * position, so the renderer's own place does not count.
class SkinnedMeshRenderer : public Renderer {
 public:
  static constexpr int MaxBones = 64;

  Asset<Mesh> mesh;
  Shadow shadow = Shadow::Moving;
  std::vector<Ref<Object>> bones;
  std::vector<Mat4> inverseBindPoses;
  // As for MeshRenderer; every level is skinned to the same bones.
  std::vector<MeshRenderer::Level> levels;

  // Takes the bones as they stand now as the pose in which the mesh, in this object's space, was
  // modelled.
  void Bind(std::vector<Ref<Object>> restingBones);
};

// A ribbon through points that always faces the camera.
class LineRenderer : public Renderer {
 public:
  LineRenderer() { material = {.blend = Blend::Transparent, .unlit = true}; }

  std::vector<Vec3> points;
  // Otherwise the points are relative to the object.
  bool worldSpace = true;
  float startWidth = 0.05F;
  float endWidth = 0.05F;
  Color startColor{1};
  Color endColor{1};
};

// A ribbon that the object leaves behind as it moves, thinning and fading with age.
class TrailRenderer : public LineRenderer {
 public:
  TrailRenderer() { endWidth = endColor.a = 0; }

  float lifetime = 0.3F;

  void OnEnable() override;
  void OnLateFrame() override;

 private:
  std::vector<float> times;
};

// One line of outlined text centred on the object, readable by a camera with the same rotation.
class TextMesh : public Renderer {
 public:
  std::string text;
  Color color{1};
  // The letters are fontSize * characterSize / 10 metres high.
  int fontSize = 40;
  float characterSize = 0.1F;
  // Shows through whatever stands in front of it.
  bool onTop = true;
};

// Flat shapes standing at the object's place, across the line of sight, in their own colours
// whatever the light and the haze: a health bar over a creature. A unit is the object's scale in
// metres, but close up it stops growing at a pixel in 720 of the picture's height. Whatever stands
// in front of it hides it, and it hides what blends behind it.
class FlatRenderer : public Renderer {
 public:
  // Records them in pixels about the place, y up, with the painter's transform set from units.
  std::function<void(Painter&)> paint;
};

// A lamp at the object's place. Of those switched on, only the two nearest the camera shine.
class Light : public Component {
 public:
  Color color{1};
  // 1 is about as bright as the sun, next to the lamp.
  float intensity = 1;
  float range = 10;
  // The full opening of a cone along the object's forward axis; 0 shines all round.
  float spotAngle = 0;
};

}  // namespace fern
