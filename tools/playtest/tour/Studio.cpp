/*
 * Sets up a plain scene with a chequered floor and photographs subjects in it. The session belongs
 * to the Tour, so a Studio is of use only until the next session starts.
 */
#include "playtest/tour/Studio.h"

#include "content/art/shapes/MeshEdit.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace fern::playtest {
namespace {

// Squares a metre across, against which a foot's place can be read.
Mesh Chequers() {
  Mesh mesh;
  for (float x = -24; x < 24; ++x) {
    for (float z = -24; z < 24; ++z) {
      // Neighbours differ by 1 in x + z: sums of 0 and 2 give the first colour, a sum of 1 the
      // second.
      const Color color = Rgb(Repeat(x + z, 2) < 1 ? 0x7E9A58 : 0x76914F);
      shapes::AddQuad(mesh, {x, 0, z}, {x, 0, z + 1}, {x + 1, 0, z + 1}, {x + 1, 0, z}, color);
    }
  }
  return mesh;
}

}  // namespace

void AddStudioFloor() {
  NewObject("Sky").Add<Environment>(Atmosphere{.towardsSun = {0.5F, 0.7F, 0.5F}, .hazeStart = 60});
  NewObject("Floor").Add<MeshRenderer>(Asset<Mesh>("studio chequers", Chequers));
}

// The scene must exist before the camera is added to it, which the order of the members ensures.
Studio::Studio(Tour& tour, glm::ivec2 size, const std::function<void()>& furnish)
    : session(tour.Scene(furnish, size)), camera(NewObject("Camera").Add<Camera>()) {}

Object& Studio::NewSubject(Vec3 position, Quat rotation) {
  if (subject) subject->SetActive(false);
  return *(subject = NewObject("Subject", position, rotation));
}

Picture Studio::Capture(float fieldOfView) {
  camera.fieldOfView = fieldOfView;
  return session.Capture();
}

Picture Studio::Shoot(Vec3 focus, float height, float yaw) {
  const Quat view = Euler(7, yaw, 0);
  // The distance goes with the 24 degree field of view below: 2 * 2.35 * tan(12°) is about 1, so a
  // height of 2 puts the camera 4.7 away and the picture spans 2. Change one and the other must
  // follow.
  camera.object.SetPose(focus - view * axis::Forward * (height * 2.35F), view);
  return Capture(24);
}

}  // namespace fern::playtest
