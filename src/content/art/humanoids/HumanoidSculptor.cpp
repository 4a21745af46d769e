/*
 * Builds a humanoid's figure from a persona: rounded forms for flesh and clothes, hard meshes for
 * the trim, and a function that colours the skin. Design runs the steps in turn on a sculptor that
 * lives only as long as the call; they gather forms in `pieces` and trim in `design`. The torso
 * has to be sculpted before the belts, which are fitted by looking for its surface from within.
 * The edges of skirt and mantle are functions of position, used to cut the form and again to dye
 * its hem, so that shape and colour agree.
 */
#include "content/art/humanoids/HumanoidSculptor.h"

#include "content/art/humanoids/Weaponry.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"
#include "content/art/shapes/Shapes.h"

namespace fern::art {

using namespace shapes;

namespace {

// In the order of the pieces.
constexpr int Triangles[] = {1100, 1100, 800, 1200, 500, 500, 600};
// In OnTorso's height units. The belt lies where DyeTorso goes over from shirt to skirt, so the
// strap covers the seam.
constexpr float BeltLevel = 0.14F;

}  // namespace

FigureDesign HumanoidSculptor::Design(const Persona& persona) {
  using Self = HumanoidSculptor;
  Self sculptor(persona);
  for (const auto step :
       {&Self::SculptTorso, &Self::SculptArms, &Self::SculptLegs, &Self::SculptMantle,
        &Self::AddBelts, &Self::AddCuffs, &Self::AddPauldrons, &Self::AddGear, &Self::SculptSkull,
        &Self::SculptEars, &Self::SculptHair, &Self::SculptHood, &Self::AddEyes, &Self::AddMouth,
        &Self::AddHeadwear}) {
    (sculptor.*step)();
  }
  // Only `design` is moved from; `used` and `pieces` are still read below.
  FigureDesign design = std::move(sculptor.design);
  for (int piece = Torso; piece <= Hood; ++piece) {
    // A piece that got no form, such as the mantle of a persona without one, is left out.
    if (sculptor.used[piece]) design.pieces.push_back({sculptor.pieces[piece], Triangles[piece]});
  }
  // The cell grows with the head: 0.0114 for the man's 0.19, 0.0174 for the ogre's 0.29.
  design.cell = persona.body.head * 0.06F;
  design.detailedBones = {bone::Head};
  // Painting goes on after `sculptor` is gone, so the function owns a painter. A fresh one will
  // do, as colours depend on the persona and its body, not on the pieces.
  design.paint = [painter = Self(persona)](const SkinSpot& spot) { return painter.Paint(spot); };
  return design;
}

void HumanoidSculptor::Add(Piece piece, Form form) {
  // The mark is how Dye later tells which piece a spot of skin belongs to.
  form.mark = piece;
  used[piece] = true;
  pieces[piece].Add(std::move(form));
}

Form::Section HumanoidSculptor::OnTorso(Vec3 point, float depth, float width, int joint) const {
  return {body.OnTorso(point), depth * body.Girth(), width * body.Girth(), joint};
}

float HumanoidSculptor::AboveHem(Vec3 at) const {
  const float round = std::atan2(at.x, at.z);
  const float rags = persona.gear == Gear::Quiver ? 0 : 0.035F * std::sin(round * 13);
  return at.y - body.hip * (0.75F + rags - 0.04F * std::cos(2 * round));
}

// The edge climbs with x from its level at the middle. Its slope is 0.62 / Girth() for the man's
// torso of 0.66, steeper for a longer torso and flatter for a stouter one.
float HumanoidSculptor::AboveMantleEdge(Vec3 at) const {
  return at.y - body.OnTorso({0, 0.6F, 0}).y - at.x * 0.62F * body.torso / (0.66F * body.Girth());
}

void HumanoidSculptor::SculptTorso() {
  using namespace bone;
  const float blend = 0.06F * body.Girth();
  // Nothing for a belly of 1. The ogre's 1.5 gives 0.5, which moves the waist 0.03 forward and
  // widens it from 0.155 to 0.215, before girth.
  const float paunch = body.belly - 1;
  Add(Torso,
      {{OnTorso({0, 0, 0}, 0.125F, 0.165F, Hips),
        OnTorso({0, 0.2F, 0.06F * paunch}, 0.118F * body.belly, 0.155F + 0.12F * paunch, Waist),
        OnTorso({0, 0.48F, 0.01F}, 0.14F + 0.03F * paunch, 0.195F, Ribs),
        OnTorso({0, 0.78F, 0}, 0.145F, 0.225F, Ribs)}});
  Add(Torso, {{OnTorso({0, 1.02F, -0.03F}, 0.07F, 0, Ribs),
               OnTorso({0.22F, 0.9F, -0.01F}, 0.08F, 0, Ribs)},
              blend});
  Add(Torso, {{OnTorso({0.095F, 0.7F, 0.08F}, 0.088F, 0.11F, Ribs)}, blend * 0.4F});
  // Each half of the skirt follows its thigh.
  Add(Torso, {.sections = {OnTorso({0.05F, -0.02F, 0}, 0.13F, 0, Thigh),
                           {{body.At(Thigh).x * 1.15F, body.hip * 0.68F, 0.01F},
                            0.165F * body.Girth(),
                            0.145F * body.Girth(),
                            Thigh}},
              .blend = blend,
              .cut = [self = HumanoidSculptor(persona)](Vec3 at) { return -self.AboveHem(at); }});
}

void HumanoidSculptor::SculptArms() {
  using namespace bone;
  const float b = body.bulk;
  const auto between = [&](int from, int to, float t) {
    return Lerp(body.At(from), body.At(to), t);
  };
  Add(Arms, {{{body.At(Arm), 0.088F * b, 0, Arm},
              {between(Arm, Forearm, 0.5F), 0.076F * b, 0, Arm},
              {body.At(Forearm), 0.06F * b, 0, Forearm},
              {between(Forearm, Hand, 0.3F), 0.064F * b, 0, Forearm},
              {body.At(Hand), 0.042F * b, 0, Forearm}}});
  const auto onHand = [&](Vec3 point, float radius, float width = 0) {
    return Form::Section{body.OnHand(point), radius * body.HandSize(), width * body.HandSize(),
                         Hand};
  };
  Add(Arms, {.sections = {onHand({0.025F, 0.004F, 0}, 0.03F, 0.04F),
                          onHand({0.065F, 0.008F, 0}, 0.028F, 0.05F)},
             .blend = 0.02F,
             .side = axis::Forward,
             .boxiness = 0.5F});
  // The sections run out along x, down and back again, so the fingers are curled as if round a
  // handle. Neighbours 0.024 apart with a radius of 0.017 overlap, and the small blend keeps them
  // from melting into one.
  for (const float z : {-0.036F, -0.012F, 0.012F, 0.036F}) {
    Add(Arms, {{onHand({0.09F, 0.016F, z}, 0.017F), onHand({0.108F, -0.026F, z}, 0.016F),
                onHand({0.062F, -0.044F, z}, 0.014F)},
               0.004F});
  }
  Add(Arms,
      {{onHand({0.02F, -0.01F, 0.03F}, 0.024F), onHand({0.075F, -0.035F, 0.058F}, 0.016F)}, 0.01F});
}

void HumanoidSculptor::SculptLegs() {
  using namespace bone;
  const float b = body.bulk;
  const Vec3 ankle = body.At(Foot);
  Add(Legs, {{{body.At(Thigh) - Vec3(0, 0.1F * body.hip, 0), 0.095F * b, 0, Thigh},
              {Lerp(body.At(Thigh), body.At(Shin), 0.55F), 0.097F * b, 0, Thigh},
              {body.At(Shin), 0.074F * b, 0, Shin},
              {Lerp(body.At(Shin), ankle, 0.35F) - Vec3(0, 0, 0.012F * b), 0.08F * b, 0, Shin},
              {ankle, 0.054F * b, 0, Shin}}});
  const auto onFoot = [&](Vec3 point, float height, float width) {
    return Form::Section{Flat(ankle) + point * b, height * b, width * b, Foot};
  };
  // Positive below the ground, where the foot is cut off to leave a flat sole.
  const auto ground = [](Vec3 at) { return -at.y; };
  Add(Legs, {.sections = {onFoot({0, 0.05F, -0.005F}, 0.068F, 0.06F),
                          onFoot({0, 0.025F, 0.17F}, 0.05F, 0.07F)},
             .blend = 0.03F * b,
             .boxiness = 0.4F,
             .cut = ground});
  // Toes are for bare feet only, so anything that booted feet need too must come before this.
  if (persona.boots) return;
  for (const float x : {-0.048F, 0.0F, 0.048F}) {
    Add(Legs, {{onFoot({x, 0.03F, 0.17F}, 0.03F, 0), onFoot({x * 1.3F, 0.026F, 0.245F}, 0.026F, 0)},
               0.005F});
  }
}

void HumanoidSculptor::SculptMantle() {
  if (!persona.mantle) return;
  using bone::Ribs;
  // Owns a sculptor instead of using `this`, since the forms are handed on in the design and
  // outlive the one at work here.
  const auto edge = [self = HumanoidSculptor(persona)](Vec3 at) {
    return -self.AboveMantleEdge(at);
  };
  Add(Mantle, {.sections = {OnTorso({0, 0.8F, 0.005F}, 0.175F, 0.26F, Ribs),
                            OnTorso({0, 0.6F, 0.01F}, 0.19F, 0.25F, Ribs)},
               .blend = 0.02F,
               .cut = edge});
  Add(Mantle, {.sections = {OnTorso({0, 1, -0.02F}, 0.1F, 0, Ribs),
                            OnTorso({0.25F, 0.91F, 0}, 0.115F, 0, Ribs)},
               .blend = 0.05F,
               .cut = edge});
  // A rolled collar.
  Add(Mantle, {{OnTorso({0, 0.98F, 0.135F}, 0.04F, 0, Ribs),
                OnTorso({0.125F, 1.08F, 0.04F}, 0.045F, 0, Ribs),
                OnTorso({0.11F, 1.11F, -0.09F}, 0.05F, 0, Ribs),
                OnTorso({0, 1.08F, -0.15F}, 0.06F, 0, Ribs)},
               0.008F});
}

// A band that hugs the torso and bends with it.
void HumanoidSculptor::AddStrap(Vec3 middle, float tilt, float width) {
  constexpr int Steps = 24;
  const Quat plane = Euler(0, 0, tilt);
  Mesh strap;
  // One step more than a full turn needs: the last ring falls on the first, and so closes the
  // band.
  for (int step = 0; step <= Steps; ++step) {
    const Vec3 out = plane * Euler(0, 360.0F * step / Steps, 0) * axis::Forward;
    // Across the band and out from the body. The outer two points lie just under the skin, so no
    // gap shows at the rims.
    for (const Vec2& rim :
         {Vec2(0.55F, -0.004F), {0.5F, 0.016F}, {-0.5F, 0.016F}, {-0.55F, -0.004F}}) {
      const Vec3 at = pieces[Torso].Exit(middle + plane * axis::Up * (rim.x * width), out);
      AddVertex(strap, {at + out * (rim.y * body.Girth()), out});
      // The torso's binding is looked up on the side of positive x. For a point on the other side
      // the bones are then exchanged for their mirror images.
      SkinWeights skin = pieces[Torso].BindingAt({std::abs(at.x), at.y, at.z}).weights;
      for (int i = 0; i < 4 && at.x < 0; ++i) skin.bones[i] = body.skeleton[skin.bones[i]].mirror;
      strap.skin.push_back(skin);
    }
  }
  JoinGrid(strap, 0, Steps + 1, 4);
  // Swapping two corners turns each triangle over, to face the other way from how JoinGrid left
  // it.
  for (size_t i = 0; i < strap.indices.size(); i += 3)
    std::swap(strap.indices[i], strap.indices[i + 1]);
  Append(design.singleTrim, strap, Rgb(persona.leather));
}

void HumanoidSculptor::AddBelts() {
  const float girth = body.Girth();
  const Vec3 waist = body.OnTorso({0, BeltLevel, 0});
  AddStrap(waist, 0, 0.085F * girth);
  AddStrap(body.OnTorso({0, 0.62F, 0}), 52, 0.06F * girth);
  const Vec3 front = pieces[Torso].Exit(waist, axis::Forward);
  Mesh buckle;
  Append(buckle, Box(Vec3(0.11F, 0.105F, 0.05F) * girth, 0.012F), front, Rgb(persona.accent));
  // Narrower than the plate but deeper, 0.056 against 0.05, so it stands out by 0.003 in front and
  // leaves the plate showing as a frame.
  Append(buckle, Box(Vec3(0.055F, 0.05F, 0.056F) * girth), front, Rgb(persona.leather));
  // One binding for the whole buckle keeps it rigid, while the strap behind it bends.
  Attach(design.singleTrim, buckle, pieces[Torso].BindingAt(front).weights);
  const Vec3 side = pieces[Torso].Exit(waist, {1, -0.3F, 0.35F});
  Attach(design.singleTrim,
         Transformed(Box(Vec3(0.12F, 0.13F, 0.1F) * girth, 0.025F), Compose(side, Euler(0, 65, 0))),
         bone::Hips, Shade(Rgb(persona.leather), 1.5F));
}

// Bracers, and the turned-down tops of boots.
void HumanoidSculptor::AddCuffs() {
  using namespace bone;
  const Color leather = Shade(Rgb(persona.leather), 1.25F);
  const Color accent = Rgb(persona.accent);
  const auto onArm = [&](float t, float radius, Color color) {
    return Knot{Lerp(body.At(Forearm), body.At(Hand), t), radius * body.bulk, color};
  };
  // The radii stay above those of the arm beneath, 0.078 over 0.064 at 0.3 of the way, or skin
  // would poke through.
  Attach(design.pairedTrim,
         Tube({onArm(0.3F, 0.078F, accent), onArm(0.39F, 0.075F, accent),
               onArm(0.4F, 0.072F, leather), onArm(0.98F, 0.053F, leather)},
              10),
         Forearm);
  if (!persona.boots) return;
  const Color boot = Shade(Rgb(persona.boots), 1.45F);
  const auto onShin = [&](float y, float radius) {
    // Boot tops are given as a height, which is turned into a share of the way from knee to ankle
    // so that the cuff follows the shin's line.
    const float t = InverseLerp(body.At(Shin).y, body.At(Foot).y, y);
    return Knot{Lerp(body.At(Shin), body.At(Foot), t) - Vec3(0, 0, 0.008F), radius * body.bulk,
                boot};
  };
  Attach(design.pairedTrim,
         Tube({onShin(BootTop() - 0.1F, 0.09F), onShin(BootTop() + 0.02F, 0.103F)}, 10), Shin);
}

void HumanoidSculptor::AddPauldrons() {
  if (!persona.pauldrons) return;
  // Made at unit size, then placed twice: the second is smaller, 0.105 against 0.135, and sits
  // further out along the arm.
  Mesh plate;
  Append(plate, Lathe({{1, 0.1F}, {0.8F, 0.5F}, {0.45F, 0.76F}, {0.16F, 0.84F}, {0, 1.3F}}, 10),
         Rgb(0x8490A0));
  Append(plate, Cylinder({0, -0.05F, 0}, {0, 0.16F, 0}, 1.06F), Rgb(0xC89C48));
  for (const float tier : {0.0F, 1.0F}) {
    const Vec3 place =
        body.At(bone::Arm) + Vec3(0.02F + 0.085F * tier, 0.035F - 0.005F * tier, 0) * body.bulk;
    Attach(design.pairedTrim,
           Transformed(plate,
                       Compose(place, Euler(0, 0, -12), Vec3((0.135F - 0.03F * tier) * body.bulk))),
           bone::Arm);
  }
}

void HumanoidSculptor::AddGear() {
  if (persona.gear == Gear::Quiver || persona.gear == Gear::Darts) {
    const Mesh quiver = weaponry::Quiver(Shade(Rgb(persona.leather), 1.4F), Rgb(persona.accent));
    // The archers' Reload reaches for the quiver's mouth with this same point and this same turn
    // of -27 degrees. Change them together, or the arrow will come out beside the quiver.
    const Mat4 place =
        Compose(body.OnTorso({0.2F, 1.08F, -0.24F}), Euler(0, 0, -27), Vec3(body.Girth()));
    return Attach(design.singleTrim, Transformed(quiver, place), bone::Ribs);
  }
  // Whatever is neither quiver, darts, knife nor axe ends up as a club, a newly added Gear too.
  const Mesh weapon = persona.gear == Gear::Knife ? weaponry::Knife()
                      : persona.gear == Gear::Axe ? weaponry::Axe()
                                                  : weaponry::Club();
  // Placed where Held is at rest but bound to the hand, so turning Held alone does not move the
  // weapon.
  Attach(design.singleTrim, Transformed(weapon, Compose(body.At(bone::Held))), bone::Hand);
}

Color HumanoidSculptor::DyeTorso(Vec3 at) const {
  if (at.y > body.OnTorso({0, BeltLevel, 0}).y)
    return Rgb(persona.shirt ? persona.shirt : persona.skin);
  // As a share of the hip's height, so the bands grow with the body. With a hip of 1.1 the dark
  // rim is about 9 mm high, and an archer's trim reaches up to 44 mm.
  const float hem = AboveHem(at) / body.hip;
  if (hem < 0.008F) return Shade(Rgb(persona.skirt), 0.6F);
  if (hem < 0.04F && persona.gear == Gear::Quiver) return Rgb(persona.accent);
  // Fifteen pleats, strongest at the hem and gone by 0.3 above it.
  return Shade(Rgb(persona.skirt),
               1 + 0.13F * std::sin(std::atan2(at.x, at.z) * 15) * SmoothStep(0.3F, 0, hem));
}

Color HumanoidSculptor::DyeArm(Vec3 at) const {
  // Measured along x alone, which relies on the arms being stretched out sideways while they are
  // sculpted.
  const float along = InverseLerp(body.At(bone::Arm).x, body.At(bone::Hand).x, at.x);
  if (along < 0.13F && persona.shirt) return Rgb(persona.shirt);
  if (along > 0.9F || !persona.sleeves) return Rgb(persona.skin);
  // The noise changes fastest along the arm, which makes creases that run round it.
  return Shade(Rgb(persona.sleeves), 0.95F + 0.12F * Noise(at * Vec3(45, 9, 9)));
}

Color HumanoidSculptor::Dye(const SkinSpot& spot) const {
  const Vec3 at = spot.position;
  // The mark is a float here, so it is rounded to get back to the piece.
  switch (std::lround(spot.mark)) {
    case Torso:
      return DyeTorso(at);
    case Arms:
      return DyeArm(at);
    case Legs:
      // Without boots the whole leg is skin, and a colour for trousers has no effect.
      if (!persona.boots) return Rgb(persona.skin);
      return Shade(Rgb(at.y > BootTop() ? persona.trousers : persona.boots),
                   at.y < 0.03F ? 0.5F : 1);
    case Hair:
      // Slow in y and quick across it, for upright strands.
      return Shade(Rgb(persona.hair), 0.95F + 0.25F * Noise(at * Vec3(70, 9, 70)));
    case Mantle:
      return Rgb(AboveMantleEdge(at) < 0.028F ? persona.accent : persona.mantle);
    case Hood:
      return Rgb(persona.hat);
    default:
      return Rgb(persona.skin);
  }
}

Color HumanoidSculptor::Paint(const SkinSpot& spot) const {
  // The tint's alpha says how far it covers the dye: at 0 the dye stays, at 1 only the tint is
  // seen.
  const Color color = Lerp(Dye(spot), spot.tint, spot.tint.a);
  const float wear = 1 + 0.1F * Fractal(spot.position * 14.0F, 3);
  // Creases are darkened to half, and fully open skin is brightened a little: an openness of 0.5
  // gives 0.765.
  return Shade(color, wear * Lerp(0.5F, 1.03F, spot.openness));
}

}  // namespace fern::art
