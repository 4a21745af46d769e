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
  const auto bones = Embody(root.AddChild("Model"), persona);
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
            body.angularDrag = 3;
          }};
}

Goblin AddGoblin(Object& root, GoblinKind kind) {
  const Persona& persona = PersonaOf(kind);
  const auto bones = Embody(root.AddChild("Model"), persona);
  AddGoblinArrow(*bones[bone::Held])
      .SetLocalPosition(axis::Forward * (weaponry::DartLength * 0.6F));
  return {TossOf(persona.body), moves::TossReleasePoint(persona.body)};
}

Object& AddGoblinArrow(Object& parent) {
  Object& dart = parent.AddChild("Dart");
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
