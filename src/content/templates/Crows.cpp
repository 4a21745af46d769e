/*
 * Builds a flock of 28 crows from two small meshes made in code. Each crow is a body with two wing
 * children, and its component carries it round the flock's object and beats the wings every frame.
 * One random generator is passed along the flock to vary radius, height, speed and wing phase.
 */
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Animals.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"

namespace fern::content {
namespace {

constexpr int FlockSize = 28;

Mesh BodyMesh() {
  Mesh mesh = shapes::Ellipsoid({0.12F, 0.11F, 0.36F}, 6);
  shapes::Append(mesh, shapes::Ellipsoid(Vec3(0.09F), 6), Vec3(0, 0.04F, 0.36F));
  shapes::Append(mesh, shapes::Cone({0, 0.03F, 0.42F}, {0, 0, 0.6F}, 0.04F, 4));
  shapes::AddTriangle(mesh, {0, 0, -0.2F}, {0.17F, 0, -0.66F}, {-0.17F, 0, -0.66F});
  return mesh;
}

// The right one, with splayed feathers at its tip.
Mesh WingMesh() {
  Mesh mesh;
  const Vec3 wrist(0.5F, 0.06F, 0.24F);
  shapes::AddQuad(mesh, {0, 0, 0.18F}, wrist, {0.55F, 0.04F, -0.16F}, {0, 0, -0.18F});
  for (const float sweep : {0.16F, 0.02F, -0.12F, -0.24F}) {
    shapes::AddTriangle(mesh, wrist, {1.02F + sweep * 0.5F, 0, sweep}, {0.5F, 0.04F, -0.14F});
  }
  return mesh;
}

// Wheels round its parent, beating its wings.
class CrowFlight : public Component {
 public:
  float degreesPerSecond = 0;
  float phase = 0;

  void OnFrame() override {
    // Needs a parent to circle, and the wings as children 0 and 1.
    object.RotateAround(object.Parent()->Position(), axis::Up, degreesPerSecond * time::Delta());
    const float beat = 32 * std::sin(time::Now() * 11 + phase);
    object.Child(0).SetLocalRotation(Euler(0, 0, beat));
    object.Child(1).SetLocalRotation(Euler(0, 0, -beat));
  }
};

void AddCrow(Object& flock, Rng& rng) {
  const Material feathers{.color = Rgb(0x15151C), .twoSided = true};
  const float heading = rng.Range(0, 360);
  const float radius = rng.Range(62, 92);
  const Vec3 place = Euler(0, heading, 0) * Vec3(0, rng.Range(15, 26), radius);
  // At heading 0 the crow sits on +Z and faces +X, which is where a positive turn about the up
  // axis takes it, so it flies nose first.
  Object& crow = flock.AddChild("Bird", place, Euler(0, heading + 90, -12));
  crow.SetLocalScale(1.7F);
  crow.Add<MeshRenderer>(Asset<Mesh>("crow", BodyMesh), feathers);
  for (const float side : {1.0F, -1.0F}) {
    Object& wing = crow.AddChild("Wing");
    // A scale of -1 mirrors the right wing into the left and flips its faces, which the two-sided
    // material still draws.
    wing.SetLocalScale({side, 1, 1});
    wing.Add<MeshRenderer>(Asset<Mesh>("crow wing", WingMesh), feathers);
  }
  auto& flight = crow.Add<CrowFlight>();
  // Speed along the circle over radius gives radians: 8.8 / 80 is 0.11, or about 6.3 degrees a
  // second.
  flight.degreesPerSecond = glm::degrees(rng.Range(8, 11) / radius);
  flight.phase = rng.Range(0, 2 * Pi);
}

void BuildCrows(Object& flock) {
  Rng rng(7);
  for (int i = 0; i < FlockSize; ++i) AddCrow(flock, rng);
  auto& voice = flock.Add<AudioSource>();
  voice.Every(2, 9,
              [voice = Ref(voice), call = sounds::Crow()] { voice->PlayOneShot(call, 0.4F); });
}

}  // namespace

Template Crows() { return {"Crow", BuildCrows}; }

}  // namespace fern::content
