/*
 * Builds the walking raiders, their falling doubles and the ice chunks they break into, all from
 * the Persona that belongs to a kind. AddBody is shared by the standing and the falling walker, so
 * both carry the same named body parts; the first then gets clips and the second is handed to
 * Collapse. The ice is laid out from the same Physique measurements, without needing a model.
 * PrepareWalker asks for the assets ahead of time and also supplies AddWalker with its clips.
 */
#include "content/art/humanoids/Walkers.h"

#include "content/art/humanoids/Cast.h"
#include "content/art/humanoids/HumanoidMotions.h"
#include "content/art/humanoids/Poser.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace fern::art {
namespace {

Walker AddBody(Object& model, const Persona& persona) {
  const Physique& body = persona.body;
  const auto bones = Embody(model, persona);
  const auto part = [&](std::string_view name, int joint, Vec3 middle, Vec3 size) {
    // `middle` is measured in the model's space at rest; taking off the joint's rest position
    // makes it an offset from the bone that carries the part.
    return BodyPart{bones[joint]->AddChild(name, middle - body.At(joint)), size};
  };
  const float girth = body.Girth();
  // The leg box is centred at 0.55 of the hip's height and is 0.9 of it tall, so it spans 0.1 to
  // 1.0: clear of the ground and up to the hip.
  return {.legs = part("legs collider", bone::Hips, {0, body.hip * 0.55F, 0},
                       {0.55F * girth, body.hip * 0.9F, 0.5F * girth}),
          .chest = part("chest", bone::Ribs, body.OnTorso({0, 0.5F, 0}),
                        {0.7F * girth, body.torso, 0.36F * girth * body.belly}),
          .head = part("head_end", bone::Head, body.OnHead({}), Vec3(2.2F * body.head)),
          .height = body.Height()};
}

// A faceted lump about a metre across.
Asset<Mesh> IceLump() {
  return {"ice lump", [] {
            Mesh lump = shapes::Icosphere(1);
            shapes::Displace(lump, [](const Vertex& at) {
              // The push depends on position alone, so vertices that share a place move together
              // and open no seam. Flat shading has to wait until the shape is final.
              return at.position * (0.56F + 0.2F * shapes::Noise(at.position * 2.3F));
            });
            shapes::FlatShade(lump);
            return lump;
          }};
}

void AddIceCell(Object& root, Vec3 middle, Vec3 size) {
  Object& cell = root.AddChild("ice cell", middle);
  cell.SetLocalScale(size);
  cell.Add<MeshRenderer>(IceLump(), Material{.color = Rgb(0xA8E0FF), .gloss = 0.9F},
                         Shadow::Moving);
  cell.Add<Collider>(Collider::Box{Vec3(0.7F)});
  auto& body = cell.Add<RigidBody>();
  // Noise taken at the cell's own place stands in for random numbers: cells differ from one
  // another, but the same kind breaks up the same way each time. The fixed 0.5 gives an upward
  // throw of 1.5 after the factor of 3.
  const Vec3 scatter(shapes::Noise(middle * 7.3F), 0.5F, shapes::Noise(middle * 5.1F + 9.0F));
  // `middle` is in the root's space, so the throw is turned with the root and the pieces fly out
  // from the body whichever way it faces.
  body.velocity = root.Rotation() * (Flat(middle) + scatter) * 3.0F;
  body.angularVelocity = scatter * 8.0F;
  body.angularDrag = 1;
}

}  // namespace

Walker AddWalker(Object& root, WalkerKind kind, WalkerPace pace) {
  Walker walker = AddBody(root.AddChild("Model"), PersonaOf(kind));
  walker.clips = PrepareWalker(kind, pace);
  return walker;
}

Walker AddFallingWalker(Object& root, WalkerKind kind) {
  Object& model = root.AddChild("Model");
  const Walker walker = AddBody(model, PersonaOf(kind));
  // Has to follow AddBody, which puts the bones under the model.
  Collapse(model, PersonaOf(kind));
  return walker;
}

void AddIcePieces(Object& root, WalkerKind kind) {
  const Physique& body = PersonaOf(kind).body;
  const float limb = 0.24F * body.bulk;
  AddIceCell(root, body.OnHead({}), Vec3(2 * body.head));
  for (const Side side : {RightSide, LeftSide}) {
    // The levels are the middles of a lower and an upper half: shares of the torso, of the hip's
    // height, and of the arm's length down from the shoulder. With the head that makes 1 + 2 x 2 x
    // 3 = 13 cells.
    for (const float level : {0.25F, 0.75F}) {
      AddIceCell(root, OnSide(side, body.OnTorso({0.12F, level, 0})),
                 {0.3F * body.Girth(), body.torso * 0.55F, 0.34F * body.Girth()});
      AddIceCell(root, OnSide(side, {body.At(bone::Shin).x, body.hip * level, 0}),
                 {limb, body.hip * 0.5F, limb});
      AddIceCell(root, OnSide(side, body.At(bone::Arm) + Vec3(0.15F, -level, 0) * body.arm),
                 {limb * 0.8F, body.arm * 0.5F, limb * 0.8F});
    }
  }
}

WalkerClips PrepareWalker(WalkerKind kind, WalkerPace pace) {
  const Physique& body = PersonaOf(kind).body;
  // These three results are dropped on purpose. The figure, the ice and the fall have no place in
  // WalkerClips, but are asked for here so that their making starts before a walker dies.
  FigureOf(PersonaOf(kind));
  IceLump();
  moves::Shared("fall", moves::Fall, body);
  // Uses the walking pace, because the legs keep walking under the reeling trunk.
  return {.run = moves::Shared("run", moves::Run, body, pace.run),
          .walk = moves::Shared("walk", moves::Walk, body, pace.walk),
          .idle = moves::Shared("jeer", moves::Jeer, body),
          .legHit = moves::Shared("kneel", moves::Kneel, body),
          .headShot = moves::Shared("reel", moves::Reel, body, pace.walk)};
}

}  // namespace fern::art
