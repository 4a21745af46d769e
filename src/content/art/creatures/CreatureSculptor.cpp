#include "content/art/creatures/CreatureSculptor.h"

#include <algorithm>

#include "content/art/creatures/HidePainter.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::art {
namespace {

using Section = Form::Section;

// Across, along and brightness: the dark points streak it from the root outwards.
const Vec3 BladeOutline[] = {{-0.55F, -0.15F, 1}, {-1, 0.42F, 1.1F},     {-0.66F, 0.74F, 0.78F},
                             {0, 1, 1.2F},        {0.66F, 0.74F, 0.78F}, {1, 0.42F, 1.1F},
                             {0.55F, -0.15F, 1}};

Section Through(const Vertebra& vertebra, int bone) {
  return {PositionOf(vertebra), vertebra.radius, vertebra.width, bone};
}

// A section runs towards the head, so the tail's take the bone ahead of them.
std::vector<Section> SpineOf(const Rig& rig) {
  const Anatomy& anatomy = rig.anatomy;
  std::vector<Section> spine;
  for (size_t i = anatomy.tail.size(); i-- > 0;) {
    spine.push_back(Through(anatomy.tail[i], i == 0 ? rig.hips : rig.tail[i - 1]));
  }
  spine.push_back(Through(anatomy.hips, rig.hips));
  spine.push_back(Through(anatomy.belly, rig.belly));
  spine.push_back(Through(anatomy.chest, rig.chest));
  for (size_t i = 0; i < anatomy.neck.size(); ++i) {
    spine.push_back(Through(anatomy.neck[i], i < rig.neck.size() ? rig.neck[i] : rig.head));
    spine.back().position = rig.NeckPoint(i);
  }
  return spine;
}

float AboveGround(Vec3 point) { return -point.y; }

}  // namespace

CreatureSculptor::CreatureSculptor(const Rig& rig)
    : rig(rig), anatomy(rig.anatomy), hide(anatomy.hide), spine(SpineOf(rig)) {
  design.pieces = {{.triangles = 4600}, {.triangles = 400 * rig.HeadCount()}};
  // Fine enough for the face, unless a bulky body would then take too long to mesh.
  const float bulk = (rig.Snout().z - anatomy.tail.back().z) * anatomy.belly.width;
  design.cell =
      std::max(std::sqrt(anatomy.head.length * rig.HipHeight()) / 74, std::sqrt(bulk) / 108);
  design.focus = rig.OnHead({0, 0.1F, 0.5F});
  design.focusRadius = anatomy.head.length * 0.6F;
  design.detailedBones = {rig.head, rig.jaw};
  SculptTrunk();
  SculptLimb(anatomy.hind, rig.hind);
  SculptLimb(anatomy.fore, rig.fore);
  SculptSkull();
  SculptJaw();
  if (anatomy.Hunts()) {
    for (const Piece piece : {BodyPiece, JawPiece}) AddTeeth(piece);
  }
  SculptFace();
  if (anatomy.adorn) anatomy.adorn(*this);
  design.paint = HidePainter(rig, design.pieces[JawPiece].sculpture);
}

Outline CreatureSculptor::OutlineOf(const Rig& rig) {
  const CreatureSculptor sculptor(rig);
  const FigureDesign& design = sculptor.design;
  const Sculpture& body = sculptor.Body();
  const Anatomy& anatomy = rig.anatomy;
  const bool single = rig.HeadCount() == 1;
  const std::array limbs = {rig.hind[1], rig.hind[2], rig.hind[3],
                            rig.fore[1], rig.fore[2], rig.fore[3]};
  const std::array trunk = {rig.hips, rig.belly, rig.chest};
  Outline outline;
  // Sorts a point of the right half by the bone it follows.
  const auto add = [&](int bone, Vec3 position) {
    // A ruff is only near the ground once it lies folded.
    if (bone == rig.ruff) {
      const Vec3 root = rig.skeleton[bone].position;
      position = root + (position - root) * Rig::RuffFolded;
      bone = rig.head;
    }
    if (bone == rig.head || bone == rig.jaw) {
      outline.head.push_back({bone, position});
      if (single && position.x > 0) outline.head.push_back({bone, position * Vec3(-1, 1, 1)});
    } else if (std::ranges::find(rig.tail, bone) != rig.tail.end()) {
      outline.tail.push_back({bone, position});
      outline.tail.push_back({bone, position * Vec3(-1, 1, 1)});
    } else if (std::ranges::find(limbs, bone) != limbs.end()) {
      outline.limbs.push_back({bone, position});
    }
  };
  const auto addSkin = [&](Vec3 position) {
    const Vec3 sculpted(std::abs(position.x), position.y, position.z);
    add(body.BindingAt(sculpted).weights.bones[0], position);
  };
  for (const Mesh* trim : {&design.pairedTrim, &design.singleTrim}) {
    for (size_t i = 0; i < trim->vertices.size(); ++i) {
      const int bone = trim->skin[i].bones[0];
      const Vec3 position = trim->vertices[i].position;
      add(bone, position);
      // The spikes, plates and scutes of the back, on the flank that it falls on.
      if (std::ranges::find(trunk, bone) != trunk.end()) {
        outline.flank.emplace_back(-std::abs(position.x), position.y, position.z);
      }
    }
  }
  // The skin of the head, found from a grid just inside it that takes in a frill or a crest: a
  // point of the grid can lie a whole step deep, which would let a jaw sink that far.
  constexpr float Step = 0.08F;
  const float depth = Step * anatomy.head.length;
  for (float x = single ? 0 : -0.8F; x <= 0.8F; x += Step) {
    for (float y = -0.6F; y <= 1.4F; y += Step) {
      for (float z = -1; z <= 1.1F; z += Step) {
        const Vec3 at = rig.OnHead({x, y, z});
        for (const Piece piece : {BodyPiece, JawPiece}) {
          const Sculpture& sculpture = design.pieces[piece].sculpture;
          const float distance = sculpture.Distance(at);
          if (distance > 0 || distance < -depth) continue;
          const Vec3 skin = at - sculpture.Normal(at, depth / 4) * distance;
          add(piece == JawPiece ? rig.jaw : sculpture.BindingAt(at).weights.bones[0], skin);
        }
      }
    }
  }
  // Round the tail, out to a club or a fan.
  const float tip = anatomy.tail.back().z;
  for (float z = anatomy.tail[0].z; z > tip; z += (tip - anatomy.tail[0].z) / 24) {
    for (float degrees = 0; degrees < 180; degrees += 30) {
      addSkin(body.Exit(sculptor.SpineAt(z).position, Euler(0, 0, degrees) * axis::Up));
    }
  }
  // Round the heel and the ball of each foot.
  for (const LimbAnatomy* limb : {&anatomy.hind, &anatomy.fore}) {
    for (const Joint& joint : {limb->ankle, limb->ball}) {
      for (int i = 0; i < 27; ++i) {
        const Vec3 way = Vec3(i % 3, i / 3 % 3, i / 9) - Vec3(1);
        if (way != Vec3(0)) addSkin(body.Exit(joint.Position(), way));
      }
    }
  }
  // From the root of the tail to the shoulders, from under the belly round the left side to the
  // top of the back: the skin of the trunk, but not the thighs that stand out of it, which give
  // under its weight. A sail on the back is taken in, for one that lies on it.
  for (int along = 0; along <= 8; ++along) {
    const Form::Section middle =
        sculptor.SpineAt(Lerp(anatomy.tail[0].z, anatomy.chest.z, along / 8.0F));
    const float reach = 1.1F * std::max(middle.radius, middle.width);
    for (float degrees = 0; degrees <= 180; degrees += 10) {
      const Vec3 way = Euler(0, 0, -degrees) * -axis::Up;
      Vec3 skin = body.Exit(middle.position, way);
      if (degrees <= 100) {
        if (Distance(skin, middle.position) < reach) outline.flank.push_back(skin);
        continue;
      }
      // A sail is too thin to find its edge in a few strides: it is walked out to it.
      while (body.Distance(skin + way * design.cell) < 0) skin += way * design.cell;
      outline.flank.push_back(skin);
    }
  }
  return outline;
}

void CreatureSculptor::Add(Form form, Piece piece) {
  design.pieces[piece].sculpture.Add(std::move(form));
}

void CreatureSculptor::SculptTrunk() {
  Add({.sections = spine});
  // The ridge of the backbone, and the keel of the hips that gives the tail its deep root.
  std::vector<Section> ridge;
  for (const Section& at : std::span(spine).subspan(1, anatomy.tail.size() + 2)) {
    ridge.push_back({at.position + axis::Up * (at.radius * 0.72F), at.radius * 0.33F,
                     at.radius * 0.2F, at.bone});
  }
  const Vertebra& hips = anatomy.hips;
  Add({.sections = ridge, .blend = hips.radius * 0.14F});
  Add({.sections = {{PositionOf(hips) + Vec3(0, -0.62F, -0.2F) * hips.radius, hips.radius * 0.55F,
                     hips.width * 0.42F, rig.hips}},
       .blend = hips.radius * 0.4F});
}

void CreatureSculptor::SculptLimb(const LimbAnatomy& limb, const Rig::Limb& bones) {
  const auto& [top, middle, ankle, ball, foot, digitLength, digits] = limb;
  const Vec3 swell =
      Lerp(top.Position(), middle.Position(), 0.45F) + axis::Right * (top.radius * 0.06F);
  const float thigh = Lerp(top.radius, middle.radius, 0.22F);
  const float slim = foot == Foot::Talons || foot == Foot::Sickle ? 0.56F : 0.72F;
  Add({.sections = {{top.Position(), top.radius, top.radius * slim, bones[0]},
                    {swell, thigh, thigh * (slim + 0.06F), bones[0]},
                    {middle.Position(), middle.radius, middle.radius * 0.82F, bones[0]}},
       .blend = top.radius * 0.16F,
       .mark = LimbMark});

  // The calf swells on the side that the joint closes on.
  const Vec3 fold = Normalized(Lerp(top.Position(), ankle.Position(), 0.5F) - middle.Position());
  const Vec3 calf =
      Lerp(middle.Position(), ankle.Position(), 0.33F) + fold * (middle.radius * 0.22F);
  const Vec3 tendon = Lerp(middle.Position(), ankle.Position(), 0.78F);
  Add({.sections = {{middle.Position(), middle.radius * 0.9F, middle.radius * 0.78F, bones[1]},
                    {calf, middle.radius * 1.04F, middle.radius * 0.82F, bones[1]},
                    {tendon, ankle.radius * 1.04F, ankle.radius * 0.9F, bones[1]},
                    {ankle.Position(), ankle.radius, ankle.radius * 0.92F, bones[1]}},
       .blend = middle.radius * 0.15F,
       .mark = LimbMark});
  Add({.sections = {{ankle.Position(), ankle.radius * 0.95F, 0, bones[2]},
                    {Lerp(ankle.Position(), ball.Position(), 0.5F), ankle.radius * 0.86F, 0,
                     bones[2]},
                    {ball.Position(), ball.radius, 0, bones[2]}},
       .blend = ankle.radius * 0.2F,
       .mark = LimbMark,
       .cut = AboveGround});
  foot == Foot::Pillar ? SculptPillarFoot(limb, bones[3]) : SculptDigits(limb, bones[3]);
}

void CreatureSculptor::SculptDigits(const LimbAnatomy& limb, int bone) {
  const bool hand = limb.foot == Foot::Hand;
  const Vec3 ball = limb.ball.Position();
  const float thick = std::max(limb.ball.radius * (hand ? 0.5F : 0.62F), design.cell * 1.2F);
  for (int i = 0; i < limb.digits; ++i) {
    const float fan = i - (limb.digits - 1) / 2.0F;
    const bool sickle = limb.foot == Foot::Sickle && i == 0;
    const Quat way = Euler(hand     ? 35
                           : sickle ? -35
                                    : 0,
                           fan * 66 / std::max(limb.digits, 3) * 1.3F, 0);
    const float length = limb.digitLength * (sickle ? 0.5F : 1 - 0.18F * std::abs(fan));
    const Vec3 drop = hand || sickle ? Vec3(0) : Vec3(0, thick * 0.7F - ball.y, 0);
    const Vec3 tip = ball + way * Vec3(0, hand ? -0.25F * length : 0, length) + drop;
    Add({.sections = {{ball, thick * 1.15F, 0, bone},
                      {ball + way * axis::Forward * (length * 0.55F) + drop * 0.8F, thick, 0, bone},
                      {tip, thick * 0.72F, 0, bone}},
         .blend = thick * 0.3F,
         .mark = LimbMark});
    const float claw = thick * (sickle ? 4.2F : hand ? 3.4F : 2.6F);
    const Vec3 reach = way * Vec3(0, hand ? -0.65F : sickle ? -0.45F : -0.26F, 1) * claw;
    AddHorn(tip,
            {reach, thick * 0.68F, way * axis::Up * (claw * (sickle ? 0.3F : 0.13F)), DarkHorn,
             0x5A5048, sickle ? 7 : 5},
            bone);
  }
}

void CreatureSculptor::SculptPillarFoot(const LimbAnatomy& limb, int bone) {
  const float radius = limb.ball.radius;
  const Vec3 sole(limb.ball.x, radius * 0.22F, limb.ball.z + radius * 0.12F);
  Add({.sections = {{sole, radius * 1.2F, radius * 0.75F, bone}},
       .blend = radius * 0.25F,
       .side = axis::Up,
       .mark = LimbMark,
       .cut = AboveGround});
  for (int i = 0; i < limb.digits; ++i) {
    const Quat way = Euler(0, (i - (limb.digits - 1) / 2.0F) * 36 + 8, 0);
    const Vec3 nail = sole + way * Vec3(0, -0.05F, 1.04F) * radius;
    Attach(design.pairedTrim,
           shapes::Transformed(shapes::Ellipsoid(Vec3(0.31F, 0.25F, 0.4F) * radius, 7),
                               Compose(nail, way)),
           bone, Rgb(0x9A8C70));
  }
}

void CreatureSculptor::AddTrim(Mesh part, Vec3 base, int bone, bool mirrored) {
  Mesh& trim = mirrored && std::abs(base.x) >= 1e-3F ? design.pairedTrim : design.singleTrim;
  if (bone >= 0) return Attach(trim, std::move(part), bone);
  // The body is sculpted on the right, and a part on the left follows the bones mirrored there.
  SkinWeights skin = Body().BindingAt(base * Vec3(base.x < 0 ? -1 : 1, 1, 1)).weights;
  for (int i = 0; i < 4 && base.x < 0; ++i) skin.bones[i] = rig.skeleton[skin.bones[i]].mirror;
  Attach(trim, std::move(part), skin);
}

void CreatureSculptor::AddHorn(Vec3 base, const Horn& horn, int bone) {
  // A straight one needs no rings between its ends; a bowed one is sunk a little into the skin.
  const int steps = horn.bow == Vec3(0) ? 1 : horn.sides > 6 ? 4 : horn.sides > 4 ? 3 : 2;
  std::vector<shapes::Knot> path;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    path.push_back({base + horn.reach * t + horn.bow * (4 * t * (1 - t)),
                    horn.radius * std::pow(1 - t, 0.75F),
                    Lerp(Rgb(horn.color), Rgb(horn.tipColor), t * 1.3F)});
  }
  path.front().position -= Normalized(horn.reach) * (horn.radius * 0.6F);
  AddTrim(shapes::Tube(path, horn.sides, shapes::Ends::Open), base, bone);
}

void CreatureSculptor::AddBlade(Vec3 base, const Blade& blade, int bone) {
  const Vec3 face = Normalized(glm::cross(blade.reach, blade.halfWidth));
  Mesh mesh;
  for (const float side : {1.0F, -1.0F}) {
    const Vec3 bulge = face * (side * Length(blade.halfWidth) * 0.2F);
    const uint32_t hub = shapes::AddVertex(mesh, {base + bulge, face * side, Rgb(blade.color)});
    for (const Vec3& at : BladeOutline) {
      const Vec3 offset = blade.halfWidth * (at.x * side) + blade.reach * at.y;
      const Color color =
          shapes::Shade(Lerp(Rgb(blade.color), Rgb(blade.tipColor), at.y * 1.8F), at.z);
      const uint32_t corner = shapes::AddVertex(
          mesh, {base + offset, Normalized(face * side + Normalized(offset) * 0.5F), color});
      if (corner > hub + 1) mesh.indices.insert(mesh.indices.end(), {hub, corner - 1, corner});
    }
  }
  AddTrim(std::move(mesh), base, bone, blade.mirrored);
}

Section CreatureSculptor::SpineAt(float z) const {
  const auto next = std::find_if(spine.begin() + 1, spine.end() - 1,
                                 [&](const Section& at) { return at.position.z > z; });
  const Section& before = *(next - 1);
  const float t = InverseLerp(before.position.z, next->position.z, z);
  return {Lerp(before.position, next->position, t), Lerp(before.radius, next->radius, t),
          Lerp(before.width, next->width, t), before.bone};
}

CreatureSculptor::Spot CreatureSculptor::OnBody(float z, float degrees) const {
  const float step = SpineAt(z).radius;
  const Vec3 along = (SpineAt(z + step).position - SpineAt(z - step).position) * Vec3(0, 1, 1);
  const Vec3 outwards = LookRotation(along) * Euler(0, 0, -degrees) * axis::Up;
  const Vec3 position = Body().Exit(SpineAt(z).position, outwards);
  return {position, Body().Normal(position, design.cell * 3)};
}

}  // namespace fern::art
