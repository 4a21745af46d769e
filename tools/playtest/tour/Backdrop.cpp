/*
 * Builds a plain stage of sky, chequered floor and camera, and leaves it to the caller to place
 * the camera.
 */
#include "playtest/tour/Backdrop.h"

#include "content/art/shapes/MeshEdit.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace fern::playtest {
namespace {

// Squares a metre across, against which a foot's place can be read.
Mesh Chequers() {
  Mesh mesh;
  for (float x = -24; x < 24; ++x) {
    for (float z = -24; z < 24; ++z) {
      // Neighbouring squares differ by one in x + z, so the shades alternate. At x = -24 and z =
      // -23 the sum of -47 wraps to 1, which gives the second shade.
      const Color color = Rgb(Repeat(x + z, 2) < 1 ? 0x7E9A58 : 0x76914F);
      shapes::AddQuad(mesh, {x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}, color);
    }
  }
  return mesh;
}

}  // namespace

Object& AddBackdrop() {
  NewObject("Sky").Add<Environment>(Atmosphere{.towardsSun = {0.5F, 0.7F, 0.5F}, .hazeStart = 60});
  NewObject("Floor").Add<MeshRenderer>(Asset<Mesh>("studio chequers", Chequers));
  Object& camera = NewObject("Camera");
  camera.Add<Camera>();
  return camera;
}

}  // namespace fern::playtest
