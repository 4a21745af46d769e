#include "content/scenes/TowerGrounds.h"

#include "content/art/places/Tower.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/templates/Archer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

// A line across the path where creatures stop to attack, and chevrons that lead up to it.
Asset<Mesh> WarningMesh() {
  return {"archery/range warning", [] {
            Mesh mesh;
            shapes::AddQuad(mesh, {0, 0, -0.2F}, {0, 0, 0.2F}, {3, 0, 0.2F}, {3, 0, -0.2F});
            for (const float z : {1.2F, 2.8F, 4.4F}) {
              shapes::AddQuad(mesh, {0, 0, z}, {0, 0, z + 0.7F}, {1.3F, 0, z + 1.7F},
                              {1.3F, 0, z + 1}, {1, 1, 1, 1 - z / 7});
            }
            return shapes::Mirrored(mesh);
          }};
}

}  // namespace

Vec3 OnPath(float heading, float distance, float toTheRight) {
  return Euler(0, heading, 0) * Vec3(toTheRight, 0, distance);
}

Quat FacingTheTower(Vec3 position) { return LookRotation(-Flat(position)); }

// Behind the archer and to his right: far enough round for the arc to read as a curve, and near
// enough the path's line for its whole length to fit a 4:3 screen.
FollowArrow& AddTowerCamera(Object& rig) {
  Object& eye = rig.AddChild("Main Camera", {-6, 10.2F, -14}, Euler(14.5F, 48, 0));
  eye.tag = tags::MainCamera;
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 46;
  camera.nearClip = 0.5F;
  camera.cullingMask = layers::WorldView;
  return eye.Add<FollowArrow>();
}

Object& AddArcherPost(Object& rig, std::string_view name) {
  Object& post = rig.AddChild(name, {1.1F, places::TowerHeight, 0});
  post.SetLocalScale(ArcherScale);
  return post;
}

Object& AddSpawnPoint(float heading, float distance) {
  const Vec3 start = OnPath(heading, distance);
  return NewObject("SpawnPoint", start, FacingTheTower(start));
}

Object& AddRangeWarning(float heading, float distance) {
  Object& warning =
      NewObject("RangeWarning", OnPath(heading, distance) + axis::Up * 0.06F, Euler(0, heading, 0));
  warning.Add<MeshRenderer>(
      WarningMesh(),
      Material{.color = Rgb(0xE8321E, 0.55F), .blend = Blend::Transparent, .unlit = true});
  warning.SetActive(false);
  return warning;
}

}  // namespace fern::content
