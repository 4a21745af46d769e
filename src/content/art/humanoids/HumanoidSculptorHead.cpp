/*
 * Builds the head in two ways, both measured in skull radii. Soft shapes (skull, ears, hair,
 * beard, hood) are forms added to sculpted pieces, while hard ones (eyes, brows, mouth, tusks,
 * hats) are meshes that Wear scales and binds to the head bone. OnFace links the two by reading
 * the sculpted skull's surface, so SculptSkull has to run before SculptHair, AddEyes and AddMouth.
 * Parts for pairedTrim are modelled on the side of positive x, and whole ones go to singleTrim.
 */
#include "content/art/humanoids/HumanoidSculptor.h"
#include "content/art/humanoids/Weaponry.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"

namespace fern::art {

using namespace shapes;

namespace {

constexpr float EyeX = 0.35F;
constexpr float EyeY = 0;
constexpr float MouthY = -0.58F;
const Color Ink = Rgb(0x20140F);

// These are in skull radii.
Mesh Cap() {
  Mesh cap = Tube(Smoothed({{{0, 0.44F, 0.03F}, 1.02F},
                            {{0, 0.7F, 0.03F}, 0.97F},
                            {{0, 1.05F, -0.1F}, 0.76F},
                            {{0, 1.35F, -0.45F}, 0.36F},
                            {{0, 1.45F, -0.95F}, 0.02F}},
                           2),
                  12);
  // The brim is turned up behind and drawn to a point in front.
  Mesh brim =
      Lathe({{0.9F, 0.42F}, {1.08F, 0.4F}, {1.2F, 0.62F}, {1.12F, 0.62F}, {0.95F, 0.5F}}, 16);
  // Heights are stretched about y = 0.4, by more the further back a point lies. An edge at y =
  // 0.62 rises to about 1.04 at z = -1.2 but sinks to 0.51 at z = 1.2. The fourth power keeps the
  // point to the very front: at z = 0.6 peak is only 0.06.
  Displace(brim, [](const Vertex& at) {
    const Vec3 p = at.position;
    const float peak = std::pow(std::max(p.z, 0.0F) / 1.2F, 4.0F);
    return Vec3(p.x * (1 - 0.3F * peak), p.y + (p.y - 0.4F) * (0.7F - p.z), p.z + 0.6F * peak);
  });
  // The displacement changes the brim's slopes, so the shading has to be smoothed after it.
  SmoothShade(brim);
  Append(cap, brim, Shade(colors::White, 0.72F));
  return Transformed(cap, Compose({}, {}, {0.93F, 1, 1}));
}

Mesh Feather(Color tip) {
  const Mesh plume = Tube(Smoothed({{{0, 0.6F, 0.3F}, 0.04F},
                                    {{0, 1.3F, -0.1F}, 0.24F},
                                    {{0, 1.95F, -0.75F}, 0.26F},
                                    {{0, 2.15F, -1.6F}, 0, tip}},
                                   3),
                          6);
  return Transformed(plume, Compose({0.9F, 0, 0}, {}, {0.45F, 1, 1}));
}

Mesh Helmet(Color band) {
  Mesh helmet;
  Append(helmet,
         Lathe({{1.06F, 0.4F}, {0.96F, 0.78F}, {0.62F, 1.15F}, {0.16F, 1.38F}, {0, 1.62F}}, 14),
         Rgb(0x98A4B4));
  // At radius 1.11 the band stands just outside the shell, whose widest ring is 1.06, so it isn't
  // swallowed by it.
  Append(helmet, Cylinder({0, 0.32F, 0}, {0, 0.54F, 0}, 1.11F, 14), band);
  // A rib from brow to nape.
  Append(helmet,
         Mirrored(Tube({{{1.08F, 0.5F, 0}, 0.08F},
                        {{0.96F, 0.8F, 0}, 0.08F},
                        {{0.62F, 1.16F, 0}, 0.08F},
                        {{0.1F, 1.42F, 0}, 0.08F}},
                       4)),
         Compose({}, Euler(0, 90, 0)), band);
  return Transformed(helmet, Compose({}, {}, {0.92F, 1, 1}));
}

Mesh Horn() {
  return Tube(Smoothed({{{0.7F, 0.7F, 0}, 0.28F, Shade(colors::White, 0.6F)},
                        {{1.45F, 0.9F, 0.05F}, 0.22F},
                        {{1.75F, 1.5F, 0.2F}, 0.12F},
                        {{1.6F, 2.05F, 0.4F}, 0}},
                       2),
              7);
}

Mesh Crest() {
  Mesh crest;
  for (int i = 0; i < 6; ++i) {
    // The spikes fan from 35 degrees forward to 85 degrees back. Their bases, 0.75 from the
    // middle, lie inside the skull and so hide the joins.
    const Quat lean = Euler(35 - 24.0F * i, 0, 0);
    Append(crest, Cone(lean * Vec3(0, 0.75F, 0), lean * Vec3(0, 1.8F - 0.07F * i, -0.3F), 0.3F));
  }
  return Transformed(crest, Compose({}, {}, {0.6F, 1, 1}));
}

}  // namespace

Form::Section HumanoidSculptor::OnHead(Vec3 point, float radius, float width) const {
  return {body.OnHead(point), radius * body.head, width * body.head, bone::Head};
}

// Goes forward from a point inside the skull to where it leaves the surface, then undoes
// Physique::OnHead. The result is again in skull radii, fit for OnHead or for a part passed to
// Wear.
Vec3 HumanoidSculptor::OnFace(float x, float y) const {
  const Vec3 skin = pieces[Skull].Exit(body.OnHead({x, y, 0.2F}), axis::Forward);
  return (skin - body.OnHead({})) / body.head;
}

// The part turns and scales about the skull's middle. Points from OnFace therefore land on the
// skin only when no tilt is given.
void HumanoidSculptor::Wear(Mesh& trim, const Mesh& part, Color color, Quat tilt) {
  Attach(trim, Transformed(part, Compose(body.OnHead({}), tilt, Vec3(body.head))), bone::Head,
         color);
}

void HumanoidSculptor::SculptSkull() {
  const float h = body.head;
  const float nose = persona.face.nose;
  const float jaw = persona.face.jaw;
  const Color flush = Rgb(0xD85A48, persona.face.tusks > 0 ? 0.08F : 0.25F);
  Add(Skull, {{OnHead({0, 0.1F, 0}, 0.95F, 0.84F)}});
  // A larger jaw widens and lengthens the chin: at 1 its section is 0.36 wide and 0.52 forward, at
  // 0.5 it is 0.18 wide and 0.47 forward.
  Add(Skull,
      {.sections = {OnHead({0, -0.3F, 0.12F}, 0.66F, 0.52F + 0.18F * jaw),
                    OnHead({0, -0.72F, 0.42F + 0.1F * jaw}, 0.22F + 0.1F * jaw, 0.36F * jaw)},
       .blend = 0.2F * h,
       .boxiness = 0.3F});
  // The neck runs from the ribs to the head, bound to a bone at each end. Dividing by h cancels
  // the scaling in OnHead, so its upper radius follows the body's girth and not the size of the
  // head.
  Add(Skull, {{OnTorso({0, 0.95F, -0.01F}, 0.075F, 0, bone::Ribs),
               OnHead({0, -0.45F, -0.15F}, 0.07F * body.Girth() / h)},
              0.1F * h});
  Add(Skull, {{OnHead({0, 0.2F, 0.78F}, 0.15F), OnHead({0.5F, 0.28F, 0.6F}, 0.15F)}, 0.15F * h});
  Add(Skull, {{OnHead({0.43F, -0.27F, 0.53F}, 0.24F)}, 0.2F * h, Form::Effect::Add, flush});
  // The socket shares EyeX and EyeY with AddEyes, which finds its depth through OnFace. Move the
  // eyes by the constants, or eye and hollow part.
  Add(Skull, {{OnHead({EyeX, EyeY, 0.98F}, 0.17F, 0.22F)},
              0.14F * h,
              Form::Effect::Carve,
              Rgb(0x50281C, 0.25F)});
  const Vec3 tip(0, -0.2F - 0.07F * nose, 0.8F + 0.2F * nose);
  Add(Skull, {{OnHead({0, 0.05F, 0.83F}, 0.08F), OnHead(tip, 0.11F)},
              0.08F * h,
              Form::Effect::Add,
              flush});
  Add(Skull, {{OnHead({0.11F * jaw, -0.32F, 0.86F}, 0.09F)}, 0.06F * h});
}

// Large ones are pointed and stick out.
void HumanoidSculptor::SculptEars() {
  const float extra = persona.face.ears - 1;
  // Anything above 1 in ears turns the flat side from mostly sideways to mostly forward. At
  // exactly 1, extra is 0 and the tip keeps the middle's radius, which leaves it round.
  const Vec3 facing = Normalized({extra > 0 ? 0.3F : 1, 0, extra > 0 ? 1 : 0.5F});
  const Vec3 root(0.8F, -0.08F, -0.05F);
  const Vec3 tip = root + Vec3(0.08F, 0.14F, -0.05F) + Vec3(0.55F, 0.2F, -0.16F) * extra;
  const Vec3 middle = Lerp(root, tip, 0.35F);
  const float size = 0.17F + 0.06F * extra;
  Add(Skull, {.sections = {OnHead(root, 0.18F, 0.1F), OnHead(middle, size, 0.1F),
                           OnHead(tip, extra > 0 ? 0.06F : size, 0.06F)},
              .blend = 0.05F * body.head,
              .side = facing});
  Add(Skull, {.sections = {OnHead(middle + facing * 0.12F, size * 0.6F, 0.09F),
                           OnHead(Lerp(root, tip, 0.8F) + facing * 0.1F, 0.05F)},
              .blend = 0.06F * body.head,
              .effect = Form::Effect::Carve,
              .color = Rgb(0xC05848, 0.55F),
              .side = facing});
}

void HumanoidSculptor::SculptHair() {
  // A hair colour of 0 means no hair, and this return skips the beard as well. A crest takes the
  // place of hair and is added as a mesh by AddHeadwear.
  if (!persona.hair || persona.headwear == Headwear::Crest) return;
  const float h = body.head;
  // Locks from the temple round to the nape.
  for (const float yaw : {66, 108, 128, 148, 169}) {
    // Yaw 0 would be the face and 180 the nape. Only the lock at 66 is in front of the ear, and it
    // is made shorter and thinner below.
    const Quat round = Euler(0, yaw, 0);
    const auto lock = [&](float y, float out, float radius) {
      return OnHead(round * Vec3(0, y, out) * Vec3(0.88F, 1, 1), radius);
    };
    if (yaw < 90)
      Add(Hair, {{lock(0.5F, 0.8F, 0.17F), lock(-0.15F, 0.88F, 0.07F)}});
    else
      Add(Hair, {{lock(0.45F, 0.72F, 0.26F), lock(-0.2F, 0.76F, 0.25F), lock(-0.68F, 0.92F, 0.09F)},
                 0.05F * h});
  }
  if (persona.headwear == Headwear::Hood) {
    Add(Hair, {{OnHead({0.05F, 0.75F, 0.58F}, 0.2F), OnHead({0.62F, 0.4F, 0.55F}, 0.13F)}});
  }
  const float beard = persona.face.beard;
  if (beard == 0) return;
  Add(Hair,
      {{OnHead({0.68F, -0.25F, 0.25F}, 0.1F), OnHead({0.48F, -0.68F, 0.45F}, 0.14F + 0.1F * beard),
        OnHead({0.05F, -0.9F, 0.7F}, 0.17F)},
       0.05F * h});
  // The beard's length moves its tip down and forward: at 0.5 the tip is at y = -1.55, z = 1, and
  // at 1 it is at y = -2.05, z = 1.15.
  Add(Hair, {{OnHead({0, -0.88F, 0.64F}, 0.2F + 0.1F * beard, 0.26F + 0.3F * beard),
              OnHead({0, -1.05F - beard, 0.85F + 0.3F * beard}, 0.08F)},
             0.1F * h});
  // The moustache is laid on the skin by OnFace, just above MouthY, so it follows whatever jaw was
  // sculpted.
  Add(Hair, {{OnHead(OnFace(0.04F, -0.46F), 0.075F), OnHead(OnFace(0.34F, -0.56F), 0.05F)}});
}

void HumanoidSculptor::SculptHood() {
  if (persona.headwear != Headwear::Hood) return;
  const float h = body.head;
  Add(Hood, {{OnHead({0, 0.15F, -0.02F}, 1.15F, 1.04F), OnHead({0, -0.5F, -0.1F}, 0.9F, 0.95F)}});
  Add(Hood, {{OnHead({0, 0.5F, -0.4F}, 0.75F, 0.6F), OnHead({0, 0.55F, -1.35F}, 0.28F),
              OnHead({0, -0.15F, -1.85F}, 0.08F)},
             0.25F * h});
  Add(Hood, {{OnHead({0, 0.95F, 0.2F}, 0.3F, 0.5F), OnHead({0, 0.88F, 1}, 0.12F)}, 0.3F * h});
  // This hollows out the opening and colours the lining with the accent. The hood is a piece of
  // its own, so the cut leaves the face within it whole.
  Add(Hood, {{OnHead({0, -0.05F, 0.8F}, 0.85F, 0.88F), OnHead({0, -0.6F, 0.8F}, 0.75F, 0.74F)},
             0.09F * h,
             Form::Effect::Carve,
             Rgb(persona.accent)});
}

void HumanoidSculptor::AddEyes() {
  const float size = persona.face.eyes;
  const bool fierce = persona.face.tusks > 0;
  Mesh eye;
  Append(eye, Ellipsoid({0.18F, 0.125F, 0.09F}, 8), Rgb(fierce ? 0xFFF0B0 : 0xFFFFFF));
  // White, iris and pupil reach forward to 0.09, 0.106 and 0.116, so each shows in front of the
  // last. Keep that order when changing depths.
  Append(eye, Ellipsoid({0.092F, 0.1F, 0.04F}, 8), Vec3(-0.025F, 0.01F, 0.066F),
         Rgb(persona.face.iris));
  Append(eye, Ellipsoid({0.05F, 0.058F, 0.03F}, 6), Vec3(-0.027F, 0.01F, 0.086F), Ink);
  Append(eye,
         Tube({{{-0.19F, 0.02F, 0.02F}, 0.015F},
               {{-0.07F, 0.105F, 0.07F}, 0.028F},
               {{0.08F, 0.105F, 0.06F}, 0.028F},
               {{0.2F, 0.02F, 0}, 0.015F}},
              4),
         Ink);
  // The eye is modelled about its own middle, so size scales it in place before it moves to the
  // face. The larger roll lifts the outer corner of a fierce eye.
  Wear(design.pairedTrim,
       Transformed(eye, Compose(OnFace(EyeX, EyeY), Euler(0, 18, fierce ? 16 : 4), Vec3(size))),
       colors::White);
  const Mesh brow = Tube({{OnFace(0.12F, fierce ? 0.13F : 0.2F), 0.065F},
                          {OnFace(0.4F, 0.29F), 0.07F},
                          {OnFace(0.62F, fierce ? 0.36F : 0.24F), 0.03F}},
                         5);
  Wear(design.pairedTrim, brow,
       Shade(Rgb(fierce ? persona.skin : persona.hair), fierce ? 0.45F : 0.7F));
}

void HumanoidSculptor::AddMouth() {
  const float tusks = persona.face.tusks;
  const float width = tusks > 0 ? 0.46F : 0.22F;
  const float gape = tusks > 0 ? 0.07F : 0.028F;
  // This half starts at x = 0 so that it meets its mirror image, and its outer end is raised to
  // curl the corner up.
  Wear(design.pairedTrim,
       Tube({{OnFace(0, MouthY - 0.03F), gape},
             {OnFace(width * 0.55F, MouthY - 0.02F), gape},
             {OnFace(width, MouthY + gape * 1.4F), 0.015F}},
            5),
       Rgb(0x58201C));
  if (tusks == 0) return;
  // The outer tusk takes its length from the persona, the inner tooth is fixed at 0.14. Thickness
  // grows with length: 0.3 gives a base radius of 0.073.
  for (const auto& [x, length] : {std::pair(0.3F, tusks), {0.1F, 0.14F}}) {
    const Vec3 root = OnFace(x, MouthY - 0.07F) + Vec3(0, 0, 0.05F);
    Wear(design.pairedTrim, Cone(root, root + Vec3(x, 0.9F, 0.4F) * length, 0.04F + 0.11F * length),
         weaponry::Ivory);
  }
}

void HumanoidSculptor::AddHeadwear() {
  const Quat tilt = Euler(-9, 0, 0);
  switch (persona.headwear) {
    case Headwear::FeatheredCap:
      // Cap and feather need the same tilt, or the feather would come away from the crown.
      Wear(design.singleTrim, Cap(), Rgb(persona.hat), tilt);
      return Wear(design.singleTrim, Feather(Rgb(persona.accent)), colors::White, tilt);
    case Headwear::HornedHelmet:
      Wear(design.pairedTrim, Horn(), weaponry::Ivory);
      return Wear(design.singleTrim, Helmet(Rgb(0x8A8078)), Rgb(0xC0B8B0));
    case Headwear::Helmet:
      return Wear(design.singleTrim, Helmet(Rgb(0xE0B048)), colors::White);
    case Headwear::Crest:
      return Wear(design.singleTrim, Crest(), Rgb(persona.hair));
    // A hood adds nothing here, since SculptHood models it as a piece.
    default:
      return;
  }
}

}  // namespace fern::art
