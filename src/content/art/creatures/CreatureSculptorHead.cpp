#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "engine/core/Random.h"

namespace fern::art {
namespace {

using Effect = Form::Effect;

constexpr unsigned BeakRoot = 0xC2AC7C;
constexpr unsigned BeakTip = 0x4A3E32;

// The skull is the part of a rounded beam that lies above the mouth.
Form::Section SkullAt(float z, HeadAnatomy::Cut cut) {
  return {{0, cut.height * 0.33F, z}, cut.height * 0.67F, cut.width};
}

// Of radius 1, looking along y with z up and x towards the snout: rings of colour from the pupil
// out to the lids. A hunter's pupil is a slit, and its upper lid slants down in a scowl.
Mesh Eyeball(const Hide& hide, bool hunts) {
  constexpr int Sides = 12;
  const Color black = Rgb(0x080606);
  const Color iris = Rgb(hide.eye);
  const float pupil = hunts ? 0.42F : 0.5F;
  const std::pair<float, Color> rings[] = {{0, black},
                                           {pupil, black},
                                           {pupil + 0.04F, shapes::Shade(iris, 1.15F)},
                                           {0.8F, shapes::Shade(iris, 0.7F)},
                                           {0.86F, black},
                                           {1, shapes::Shade(Rgb(hide.back), 0.7F)}};
  Mesh mesh;
  for (const auto& [out, color] : rings) {
    for (int i = 0; i <= Sides; ++i) {
      Vec3 point = Euler(0, 360.0F * i / Sides, 0) * axis::Forward * out;
      if (hunts && out < 0.5F) point *= Vec3(0.45F, 1, 1.35F);
      const float lid = (hunts ? 0.36F - 0.36F * point.x : 0.5F) + 0.1F * out;
      if (out < 1) point.z = std::clamp(point.z, -0.5F - 0.15F * out, lid);
      point.y = std::sqrt(std::max(1 - glm::dot(point, point), 0.0F));
      shapes::AddVertex(mesh, {point, point, color});
    }
  }
  shapes::JoinGrid(mesh, 0, std::size(rings), Sides + 1);
  shapes::Append(mesh, shapes::Icosphere(0), Compose({-0.24F, 0.9F, 0.22F}, {}, Vec3(0.12F)));
  return mesh;
}

// Fits over the eyeball, with a dark crease where the lids meet.
Mesh ShutLids(const Hide& hide) {
  constexpr int Columns = 5;
  constexpr float Latitudes[] = {-85, -42, -17, -8, 1, 40, 85};
  Mesh mesh;
  for (const float latitude : Latitudes) {
    const Color color =
        shapes::Shade(Lerp(Rgb(hide.back), Rgb(hide.flank), 0.6F), latitude == -8 ? 0.1F : 0.9F);
    for (int i = 0; i < Columns; ++i) {
      const Vec3 point =
          Euler(0, 0, Lerp(80, -80, i / (Columns - 1.0F))) * (Euler(latitude, 0, 0) * axis::Up);
      shapes::AddVertex(mesh, {point * 1.2F, point, color});
    }
  }
  shapes::JoinGrid(mesh, 0, std::size(Latitudes), Columns);
  return mesh;
}

// Undoes the widening, about x = `middle`, that will shut them.
Mesh Withdrawn(Mesh lids, float middle) {
  for (Vertex& vertex : lids.vertices) {
    vertex.position.x = middle + (vertex.position.x - middle) / Rig::LidsShut;
    vertex.normal.x /= Rig::LidsShut;
  }
  return lids;
}

}  // namespace

// A hunter's lip sags under its biggest teeth and turns up behind them.
float CreatureSculptor::LipHeight(const HeadAnatomy& head, float z) {
  if (head.beak > 0) return 0.02F * std::sin((z - 0.45F) * 5);
  return (head.teeth > 0 ? 0.024F : 0.01F) * std::cos((z - 0.3F) * 7.5F);
}

void CreatureSculptor::AddToHead(Form form, Piece piece) {
  const float length = anatomy.head.length;
  if (form.cut) {
    form.cut = [&rig = rig, length, cut = form.cut](Vec3 at) {
      return cut(rig.InHead(at)) * length;
    };
  }
  form.blend *= length;
  for (int side = 0; side < HeadSides(form.sections.back().position.x); ++side) {
    Form placed = form;
    placed.side = rig.headTilt * OnSide(Normalized(form.side), side);
    for (Form::Section& at : placed.sections) {
      at = {rig.OnHead(OnSide(at.position, side)), at.radius * length, at.width * length,
            piece == JawPiece ? rig.jaw : rig.head};
    }
    Add(std::move(placed), piece);
  }
}

void CreatureSculptor::AddHeadHorn(Vec3 base, Horn horn, Piece piece) {
  const float length = anatomy.head.length;
  horn.radius *= length;
  for (int side = 0; side < HeadSides(base.x); ++side) {
    Horn placed = horn;
    placed.reach = rig.headTilt * OnSide(horn.reach, side) * length;
    placed.bow = rig.headTilt * OnSide(horn.bow, side) * length;
    AddHorn(rig.OnHead(OnSide(base, side)), placed, piece == JawPiece ? rig.jaw : rig.head);
  }
}

Vec3 CreatureSculptor::OnSkull(Vec3 inside, Vec3 direction, Piece piece) const {
  const Sculpture& sculpture = design.pieces[piece].sculpture;
  const Vec3 found = rig.InHead(sculpture.Exit(rig.OnHead(inside), rig.headTilt * direction));
  return found * Vec3(std::abs(found.x) > 1e-3F, 1, 1);
}

void CreatureSculptor::SculptSkull() {
  const HeadAnatomy& head = anatomy.head;
  const HeadAnatomy::Cut brow{Lerp(head.back.height, head.middle.height, 0.15F),
                              Lerp(head.back.width, head.middle.width, 0.45F)};
  AddToHead(
      {.sections = {SkullAt(0.2F, head.back), SkullAt(0.38F, brow), SkullAt(0.6F, head.middle),
                    SkullAt(1 - head.snout.height * 0.67F, head.snout)},
       .blend = 0.06F,
       .boxiness = anatomy.Hunts() ? 0.58F : 0.3F,
       .cut = [&head](Vec3 at) { return LipHeight(head, at.z) - at.y; }});
  // The cheekbone, and the muscle that closes the jaw.
  const float cheek = head.back.height * 0.16F;
  AddToHead({.sections = {{{head.back.width * 0.88F, cheek * 1.3F, 0.2F}, cheek * 1.1F},
                          {{brow.width * 0.8F, cheek * 1.3F, 0.44F}, cheek * 0.6F}},
             .blend = 0.04F});
  if (anatomy.Hunts()) {
    // The upper jaw swells out over the teeth, so that from ahead the muzzle narrows upwards, and
    // a darker lip runs along it.
    Form lip{.blend = 0.03F, .color = shapes::Shade(Rgb(hide.back, 0.5F), 0.7F)};
    const float swell = head.middle.height * 0.12F;
    for (const float z : {0.42F, 0.62F, 0.8F, 0.92F}) {
      const Vec3 side = OnSkull({0, LipHeight(head, z) + 0.06F, z}, axis::Right);
      lip.sections.push_back({side - axis::Right * (swell * 0.55F), swell, swell * 0.8F});
    }
    AddToHead(std::move(lip));
  }
  if (head.beak == 0) return;
  const auto [height, width] = head.snout;
  if (width > 0.13F) {
    // A broad beak is a sheath of horn, square across the front, whose cutting edge stands out
    // from the skin and closes over the chin.
    AddToHead({.sections = {{{0, height * 0.3F, head.beak}, height * 0.5F, width * 1.06F},
                            {{0, height * 0.12F, 1 - height * 0.3F}, height * 0.32F, width * 0.9F}},
               .blend = 0.012F,
               .boxiness = 0.75F,
               .cut = [&head](Vec3 at) { return LipHeight(head, at.z) - 0.015F - at.y; }});
  } else {
    // A narrow beak ends in a hook.
    AddToHead({.sections = {{{0, height * 0.52F, 0.84F}, height * 0.46F, width * 0.85F},
                            {{0, height * 0.24F, 0.97F}, height * 0.3F, width * 0.68F},
                            {{0, -height * 0.36F, 1.03F}, 0.02F}},
               .blend = 0.03F});
  }
  PaintBeak(BodyPiece);
}

void CreatureSculptor::PaintBeak(Piece piece) {
  const HeadAnatomy& head = anatomy.head;
  for (const auto& [from, color] : {std::pair(head.beak, BeakRoot), {0.97F, BeakTip}}) {
    AddToHead({.sections = {{{0, -0.1F, 1.3F}, 1.3F - from, 0.8F}},
               .blend = color == BeakTip ? 0.13F : 0.01F,
               .effect = Effect::Paint,
               .color = Rgb(color)},
              piece);
  }
  // The cutting edge is darker, round the front from one corner of the beak to the other.
  Form edge{.blend = 0.03F, .effect = Effect::Paint, .color = Rgb(BeakTip, 0.8F)};
  for (const float along : {0.0F, 0.5F, 0.85F, 1.0F}) {
    const float z = Lerp(head.beak + 0.03F, 0.99F, along);
    const Vec3 outwards = Euler(0, Lerp(90, 0, along), 0) * axis::Forward;
    edge.sections.push_back(
        {OnSkull({0, LipHeight(head, z) + (piece == BodyPiece ? 0.01F : -0.01F), z}, outwards,
                 piece),
         0.025F});
  }
  AddToHead(std::move(edge), piece);
}

void CreatureSculptor::SculptFace() {
  const HeadAnatomy& head = anatomy.head;
  // A browser without a beak breathes through nostrils high on its snout, raised so that they
  // show from ahead.
  const bool browser = head.beak == 0 && !anatomy.Hunts();
  const Vec3 nostril = OnSkull({0, head.snout.height * 0.45F,
                                head.beak > 0 ? std::max(head.beak - 0.13F, 0.62F)
                                : browser     ? 0.74F
                                              : 0.84F},
                               browser ? Vec3(0.5F, 0.9F, 0.35F) : Vec3(0.8F, 0.6F, 0.45F));
  const float flare = head.snout.height * (browser ? 0.24F : 0.15F);
  AddToHead(
      {.sections = {{nostril - Vec3(0.6F, 0.2F, 0.5F) * flare, flare * 1.35F}}, .blend = 0.03F});
  AddToHead({.sections = {{nostril + Vec3(0.6F, 0.2F, 0.5F) * flare, flare * 0.62F},
                          {nostril + Vec3(0.8F, 0.4F, -0.7F) * flare, flare * 0.4F}},
             .blend = 0.008F,
             .effect = Effect::Carve,
             .color = Rgb(0x140C0A)});
  if (anatomy.Hunts()) {
    // The hollow between the eye and the nostril.
    const float size = head.middle.height * 0.25F;
    const Vec3 rear = OnSkull({0, head.middle.height * 0.52F, head.eyeZ + 0.17F}, axis::Right);
    const Vec3 front = OnSkull({0, head.middle.height * 0.42F, head.eyeZ + 0.32F}, axis::Right);
    AddToHead({.sections = {{rear + axis::Right * (size * 0.3F), size, size * 0.5F},
                            {front + axis::Right * (size * 0.2F), size * 0.6F, size * 0.3F}},
               .blend = 0.025F,
               .effect = Effect::Carve,
               .color = Rgb(hide.back, 0.45F)});
  }
  SculptEye();
}

void CreatureSculptor::SculptEye() {
  const HeadAnatomy& head = anatomy.head;
  const float radius = head.eyeRadius * 1.12F;
  const Vec3 eye = OnSkull({0, head.back.height * 0.68F, head.eyeZ}, axis::Right);
  const Vec3 gaze = Normalized({1, 0.12F, anatomy.Hunts() ? 0.55F : 0.35F});
  AddToHead({.sections = {{eye + Vec3(0.75F, 0, 0.75F) * radius, radius * 1.35F}},
             .blend = radius * 0.7F,
             .effect = Effect::Carve,
             .color = shapes::Shade(Rgb(hide.back, 0.9F), 0.5F)});
  // A hunter's brow is a heavy ridge that slants down over the eye in a scowl, and juts out far
  // enough to show from ahead.
  const float scowl = anatomy.Hunts() ? 0.55F : 1.0F;
  const float ridge = anatomy.Hunts() ? 1.3F : 1.0F;
  AddToHead(
      {.sections = {{eye + Vec3(-0.15F, 0.9F, -1.7F) * radius, radius * 0.65F},
                    {eye + Vec3(0.25F * (ridge - 1), 1.3F, -0.3F) * radius, radius * 0.72F * ridge},
                    {eye + Vec3(-0.7F, scowl, 1.6F) * radius, radius * 0.55F * ridge}},
       .blend = radius * 0.5F,
       .color = Lerp(Rgb(hide.back, 0.6F), Rgb(hide.accent, 0.6F), anatomy.Hunts() ? 0.5F : 0)});
  for (int side = 0; side < HeadSides(eye.x); ++side) {
    const Vec3 center = rig.OnHead(OnSide(eye - gaze * (radius * 0.6F), side));
    const Quat look = rig.headTilt * LookRotation(axis::Up - gaze * gaze.y, OnSide(gaze, side));
    const Mat4 place = Compose(center, look, OnSide(Vec3(radius * head.length), side));
    AddTrim(shapes::Transformed(Eyeball(hide, anatomy.Hunts()), place), center, rig.head);
    AddTrim(Withdrawn(shapes::Transformed(ShutLids(hide), place), rig.headOrigin.x), center,
            rig.lids);
  }
}

void CreatureSculptor::SculptJaw() {
  const HeadAnatomy& head = anatomy.head;
  const auto at = [&](float z, float depth, float width) {
    return Form::Section{{0, LipHeight(head, z) - depth * 0.3F, z}, depth * 0.7F, width};
  };
  const float chin = head.jawDepth * 0.76F;
  AddToHead(
      {.sections = {at(0.2F, head.jawDepth * 1.3F, head.back.width * 0.98F),
                    at(0.4F, head.jawDepth, Lerp(head.back.width, head.middle.width, 0.6F) * 0.9F),
                    at(0.64F, chin, head.middle.width * 0.8F),
                    at(0.95F - chin * 0.7F, chin, head.snout.width * 0.8F)},
       .blend = 0.05F,
       .boxiness = 0.5F,
       .cut = [&head](Vec3 point) { return point.y - LipHeight(head, point.z) - 0.004F; }},
      JawPiece);
  // The muscle at the hinge fills the corner of the open mouth.
  AddToHead({.sections = {{{0, 0, 0.17F}, head.jawDepth * 0.95F, head.back.width * 0.9F}},
             .blend = 0.02F},
            JawPiece);
  // It lies below the lips, so that it shows only through an open mouth and never out of its
  // side, and stops well short of the chin: from the front, a long one hangs out like a strap.
  const float tongue = head.snout.width * 0.5F;
  AddToHead({.sections = {{{0, 0.02F, 0.3F}, tongue * 1.3F, tongue * 0.7F},
                          {{0, LipHeight(head, 0.56F) - tongue * 0.8F, 0.56F},
                           tongue * 0.75F,
                           tongue * 0.4F}},
             .blend = 0.008F,
             .color = Rgb(0xC8565E),
             .side = axis::Up},
            JawPiece);
  if (head.beak > 0) PaintBeak(JawPiece);
}

// Along the side of the mouth and round its front. The upper row closes outside the lower.
void CreatureSculptor::AddTeeth(Piece piece) {
  const HeadAnatomy& head = anatomy.head;
  const bool upper = piece == BodyPiece;
  const float towards = upper ? -1 : 1;
  const int count = upper ? head.teeth : head.teeth - 2;
  Rng rng(count);
  for (int i = 0; i < count; ++i) {
    const float along = (i + 0.5F) / count;
    const float z = Lerp(upper ? 0.4F : 0.46F, upper ? 0.87F : 0.84F, along / 0.75F);
    const Vec3 outwards = Euler(0, Lerp(90, 0, InverseLerp(0.75F, 1, along)), 0) * axis::Forward;
    const Vec3 gum = OnSkull({0, LipHeight(head, z) - towards * 0.035F, z}, outwards, piece);
    const float length = head.toothLength * (upper ? 1 : 0.72F) * rng.Range(0.7F, 1.15F) *
                         (0.55F + 0.6F * std::sin(Pi * std::min(along * 0.85F, 0.75F)));
    const float radius = length * 0.3F;
    AddHeadHorn(gum - outwards * (radius * 1.25F) + axis::Up * (towards * 0.02F),
                {Vec3(0, towards * (length + 0.015F), -0.2F * length), radius,
                 Vec3(0, 0, upper ? 0.1F * length : 0), 0xD9C595, 0xFFFAEA, 4},
                piece);
  }
}

}  // namespace fern::art
