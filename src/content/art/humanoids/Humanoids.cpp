#include "content/art/humanoids/Humanoids.h"

#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

namespace fern::art {
namespace {

using shapes::Append;
using shapes::Cylinder;

const Vec3 Upright{0, 0, 90};

Asset<Mesh> ArrowMesh(ArrowLook look) {
  return {fmt::format("arrow {}", static_cast<int>(look)), [look] {
            const Color heads[] = {Rgb(0xD8DDE0), Rgb(0xFF7A1A), Rgb(0x7FD8FF)};
            Mesh mesh;
            Append(mesh, Cylinder({}, {0, -0.8F, 0}, 0.02F, 5), Rgb(0xC9A468));
            Append(mesh,
                   shapes::Cone({0, -0.75F, 0}, {0, -0.95F, 0},
                                look == ArrowLook::Plain ? 0.05F : 0.1F),
                   heads[static_cast<int>(look)]);
            return mesh;
          }};
}

// From the middle of the chest up.
Asset<Mesh> Bust(Color color) {
  return {fmt::format("bust {}", color.r), [color] {
            Mesh mesh;
            Append(mesh, shapes::Ellipsoid({0.27F, 0.45F, 0.27F}), color);
            Append(mesh, shapes::Ellipsoid(Vec3(0.19F)), Vec3(0, 0.6F, 0), Rgb(0xE0A878));
            return mesh;
          }};
}

Asset<Mesh> Legs() {
  return {"legs", [] {
            Mesh mesh;
            for (const float side : {-1.0F, 1.0F}) {
              Append(mesh, Cylinder({side * 0.3F, 0, 0}, {side * 0.1F, 1.25F, 0}, 0.12F),
                     Rgb(0x5A4028));
            }
            return mesh;
          }};
}

Asset<Mesh> BowMesh() {
  return {"bow", [] {
            return shapes::Tube(shapes::Smoothed({{{-0.35F, -0.8F, 0}, 0.02F, Rgb(0x6A4020)},
                                                  {{}, 0.04F, Rgb(0x6A4020)},
                                                  {{-0.35F, 0.8F, 0}, 0.02F, Rgb(0x6A4020)}},
                                                 5));
          }};
}

Asset<Clip> Stance(std::string_view name, float length, Wrap wrap) {
  return {fmt::format("archer {}", name), [=] {
            return Clip{length, wrap}.Turn("spine", {{0, Upright}}).Turn("chest", {{0, Vec3(0)}});
          }};
}

}  // namespace

Object& AddArrow(Object& parent, ArrowLook look) {
  Object& arrow = parent.AddChild("Arrow");
  arrow.Add<MeshRenderer>(ArrowMesh(look));
  return arrow;
}

Archer AddArcher(Object& root) {
  root.AddChild("Legs").Add<MeshRenderer>(Legs(), Material(), Shadow::Moving);
  Object& spine = root.AddChild("spine", {0, 1.2F, 0}, Euler(Upright));
  Object& chest = spine.AddChild("chest", {0.3F, 0, 0});
  Object& bust = chest.AddChild("Bust", {}, Euler(-Upright));
  bust.Add<MeshRenderer>(Bust(Rgb(0x3F7A3A)), Material(), Shadow::Moving);
  Object& bow = bust.AddChild("Bow", {0.8F, 0.4F, 0});
  bow.Add<MeshRenderer>(BowMesh());
  bow.Add<Animator>();
  Object& idleArrow = AddArrow(bust, ArrowLook::Plain);
  idleArrow.SetLocalPosition({0.1F, 0.4F, 0});
  idleArrow.SetLocalRotation(Euler(Upright));
  for (const ArrowLook look : {ArrowLook::Fire, ArrowLook::Ice})
    AddArrow(idleArrow, look).SetActive(false);
  return {spine,
          chest,
          bow,
          idleArrow,
          Stance("idle", 2, Wrap::Loop),
          Stance("aim", 2, Wrap::Loop),
          Stance("reload", 0.55F, Wrap::Hold)};
}

Template ArcherRagdoll() {
  return {"ArcherRagdoll", [](Object& root) {
            AddArcher(root);
            root.Add<Collider>(Collider::Box{{0.6F, 2.1F, 0.5F}}, Vec3(0, 1.1F, 0));
            auto& body = root.Add<RigidBody>();
            body.mass = 70;
            body.angularVelocity = root.Forward() * 2.0F;
          }};
}

Goblin AddGoblin(Object& root, GoblinKind kind) {
  Object& figure = root.AddChild("Figure");
  figure.SetLocalScale(0.75F);
  figure.Add<MeshRenderer>(Legs());
  figure.AddChild("Bust", {0, 1.5F, 0})
      .Add<MeshRenderer>(Bust(Rgb(kind == GoblinKind::Scout ? 0x8A5A2A : 0x5A8A2A)));
  return {{"goblin toss",
           [] {
             return Clip{3.4F, Wrap::Loop}.At(2, GoblinRelease);
           }},
          {0.3F, 1.7F, 0.4F}};
}

Object& AddGoblinArrow(Object& parent) {
  Object& arrow = parent.AddChild("Model");
  Object& shaft = AddArrow(arrow, ArrowLook::Plain);
  shaft.SetLocalPosition({0, 0, -0.95F});
  shaft.SetLocalRotation(Euler(-90, 0, 0));
  return arrow;
}

void PrepareHumanoids() {
  for (const ArrowLook look : {ArrowLook::Plain, ArrowLook::Fire, ArrowLook::Ice}) ArrowMesh(look);
}

}  // namespace fern::art
