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

// The turn that takes one direction to another, in the world.
Quat Swing(Vec3 from, Vec3 to) {
  const Vec3 about = glm::cross(from, to);
  if (Length(about) < 1e-6F) return {};
  return AngleAxis(glm::degrees(std::atan2(Length(about), glm::dot(from, to))), about);
}

// Bends a hip and a knee to bring the foot back to where it stood, turned as it was.
void Plant(Object& thigh, Object& shin, Object& foot, Vec3 sole, Quat turn) {
  const Vec3 hip = thigh.Position();
  const float upper = Distance(shin.Position(), hip);
  const float lower = Distance(foot.Position(), shin.Position());
  const float reach =
      std::clamp(Distance(sole, hip), std::abs(upper - lower) + 0.001F, upper + lower - 0.001F);
  const Vec3 line = Normalized(sole - hip);
  const Vec3 bend = shin.Position() - hip;
  const Vec3 out = Normalized(bend - line * glm::dot(bend, line));
  const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  const Vec3 knee =
      hip + line * along + out * std::sqrt(std::max(upper * upper - along * along, 0.0F));
  thigh.SetRotation(Swing(bend, knee - hip) * thigh.Rotation());
  shin.SetRotation(Swing(foot.Position() - knee, sole - knee) * shin.Rotation());
  foot.SetRotation(turn);
}

class HighAimLean : public Component {
 public:
  HighAimLean(Object& root, const Archer& archer)
      : spine(archer.spine), hips(root.FindDescendant("Hips")), head(root.FindDescendant("Head")) {
    for (const std::string_view side : {"Right", "Left"}) {
      legs.push_back({root.FindDescendant(fmt::format("{}Thigh", side)),
                      root.FindDescendant(fmt::format("{}Shin", side)),
                      root.FindDescendant(fmt::format("{}Foot", side))});
    }
  }

 private:
  struct Leg {
    Ref<Object> thigh;
    Ref<Object> shin;
    Ref<Object> foot;
  };

  // Of each degree of the bend above level, this goes to the hips.
  static constexpr float Lean = 0.3F;
  // Of each degree of the bend either way, the head follows the arrow by this much, and turns back
  // against the rest to stay upright over his shoulders.
  static constexpr float Gaze = 0.25F;
  // Above level it also leans this much aside, for the string to pass his cheek and not his hat.
  static constexpr float Tilt = 0.4F;

  void OnLateFrame() override {
    // The spine's x axis stands up the back, and it takes half of the bend.
    const Vec3 about = spine->Forward();
    const Vec3 back = spine->Right();
    const float raised = 2 * glm::degrees(std::atan2(glm::dot(glm::cross(object.Up(), back), about),
                                                     glm::dot(object.Up(), back)));
    head->SetRotation(AngleAxis((Gaze - 1) * raised, about) * head->Rotation());
    if (raised < 0.5F) return;
    head->SetRotation(AngleAxis(Tilt * raised, glm::cross(object.Up(), about)) * head->Rotation());
    std::vector<std::pair<Vec3, Quat>> soles;
    for (const Leg& leg : legs) soles.emplace_back(leg.foot->Position(), leg.foot->Rotation());
    // The spine keeps its turn in the world, which the aim is read from.
    const Quat bent = spine->Rotation();
    hips->RotateAround(spine->Position(), about, Lean * raised);
    spine->SetRotation(bent);
    for (size_t i = 0; i < legs.size(); ++i) {
      Plant(*legs[i].thigh, *legs[i].shin, *legs[i].foot, soles[i].first, soles[i].second);
    }
  }

  Ref<Object> spine;
  Ref<Object> hips;
  Ref<Object> head;
  std::vector<Leg> legs;
};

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

void LeanIntoHighAims(Object& root, const Archer& archer) { root.Add<HighAimLean>(root, archer); }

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
