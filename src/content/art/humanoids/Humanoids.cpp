#include "content/art/humanoids/Humanoids.h"

#include "content/art/humanoids/Cast.h"
#include "content/art/humanoids/HumanoidMotions.h"
#include "content/art/humanoids/Poser.h"
#include "content/art/humanoids/Weaponry.h"
#include "engine/animation/PoseMixer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace fern::art {
namespace {

// Which way the archer's body faces as he shoots along x.
constexpr float ArcherHeading = 160;

// Goblins stand far from the camera, and are drawn larger than their kin on the march.
constexpr float GoblinScale = 1.3F;

Archer ArcherClips(const Physique& body) {
  return {.idle = moves::Shared("ready", moves::Ready, body),
          .aim = moves::Shared("aim", moves::Aim, body),
          .reload = moves::Shared("reload", moves::Reload, body)};
}

Object& PutBowIn(Object& leftHand, const Physique& body) {
  Object& bow = AddBow(leftHand);
  bow.SetLocalPosition(OnSide(LeftSide, body.Grip()));
  bow.SetLocalRotation(LookRotation(-axis::Right, axis::Forward));
  return bow;
}

Asset<Mesh> DartMesh() { return {"goblin dart", weaponry::Dart}; }

Asset<Clip> TossOf(const Physique& body) { return moves::Shared("toss", moves::Toss, body); }

}  // namespace

Archer AddArcher(Object& root, Outfit outfit) {
  const Persona& persona = PersonaOf(outfit);
  Object& model = root.AddChild("Model");
  const auto bones = Embody(model, persona);
  // A fine dark line sets him off from the leaves behind him.
  Material& material = model.Get<SkinnedMeshRenderer>()->material;
  material.outlineWidth = 0.6F;
  material.outlineColor = Rgb(0x241812);
  Archer archer = ArcherClips(persona.body);
  archer.spine = bones[bone::LowerPivot];
  archer.chest = bones[bone::UpperPivot];
  archer.bow = PutBowIn(*bones[bone::Hand + 1], persona.body);
  archer.idleArrow = AddArrow(*bones[bone::Held], ArrowLook::Plain);
  for (const ArrowLook look : {ArrowLook::Fire, ArrowLook::Ice}) {
    AddArrow(*archer.idleArrow, look).SetActive(false);
  }
  StrikePose(root, *archer.idle, 0);
  return archer;
}

Template ArcherRagdoll(Outfit outfit) {
  return {"ArcherRagdoll", [outfit](Object& root) {
            const Persona& persona = PersonaOf(outfit);
            Object& model = root.AddChild("Model", {}, Euler(0, ArcherHeading, 0));
            PutBowIn(*Embody(model, persona)[bone::Hand + 1], persona.body);
            StrikePose(model, *moves::Shared("fall", moves::Fall, persona.body), 0);
            Collapse(model, persona);
            // The box is where he will lie.
            model.Add<Collider>(Collider::Box{{0.8F, 0.35F, 2}}, Vec3(0, 0.175F, -0.7F));
            auto& body = root.Add<RigidBody>();
            body.mass = 70;
            body.freezeRotation = true;
            // Thrown clear, so that the rubble does not bury him.
            body.velocity = root.Rotation() * Vec3(4.2F, 3.5F, 3.6F);
          }};
}

Goblin AddGoblin(Object& root, GoblinKind kind) {
  const Persona& persona = PersonaOf(kind);
  Object& model = root.AddChild("Model");
  model.SetLocalScale(GoblinScale);
  Object& dart = AddGoblinArrow(*Embody(model, persona)[bone::Held]);
  dart.SetLocalPosition(axis::Forward * (weaponry::DartLength * 0.6F));
  dart.SetLocalScale(1);
  return {TossOf(persona.body), moves::TossReleasePoint(persona.body) * GoblinScale};
}

Object& AddGoblinArrow(Object& parent) {
  Object& dart = parent.AddChild("Dart");
  dart.SetLocalScale(GoblinScale);
  dart.Add<MeshRenderer>(DartMesh(), Material(), Shadow::Moving);
  return dart;
}

void PrepareHumanoids(Outfit outfit) {
  const Persona& archer = PersonaOf(outfit);
  FigureOf(archer);
  ArcherClips(archer.body);
  moves::Shared("fall", moves::Fall, archer.body);
  for (const GoblinKind kind : {GoblinKind::Scout, GoblinKind::Slinger}) {
    FigureOf(PersonaOf(kind));
    TossOf(PersonaOf(kind).body);
  }
  DartMesh();
  PrepareBows();
}

}  // namespace fern::art
