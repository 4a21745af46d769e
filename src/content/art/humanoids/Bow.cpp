#include "content/art/humanoids/Bow.h"

#include <fmt/format.h>

#include "content/art/figures/Figure.h"
#include "content/art/humanoids/Weaponry.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Shapes.h"
#include "engine/animation/Animator.h"

namespace fern::art {
namespace {

using namespace shapes;

enum BowBone { Riser, UpperLimb, LowerLimb, Nock };

// Degrees by which the limbs give at full draw.
constexpr float LimbFlex = 15;
const Vec3 LimbRoot{0, 0.2F, 0};
const Vec3 Tip{0, 0.8F, -BraceHeight};
const Vec3 NockAtRest = ArrowRest - axis::Forward * BraceHeight;
const Vec3 Downwards{1, -1, 1};
const Color Leather = Rgb(0x3E281A);
const Color Brass = Rgb(0xF2C14E);

// The upper half of a recurve.
Mesh Limb() {
  const Color yew = Rgb(0x9A5426);
  Mesh limb = Tube(Smoothed({{{}, 0.03F, yew},
                             {{0, 0.17F, 0.005F}, 0.04F, yew},
                             {{0, 0.38F, -0.04F}, 0.042F, Shade(yew, 1.4F)},
                             {{0, 0.6F, -0.19F}, 0.034F, Shade(yew, 1.2F)},
                             {{0, 0.76F, -0.28F}, 0.026F, weaponry::Ivory},
                             {{0, 0.9F, -0.24F}, 0.009F, weaponry::Ivory}},
                            3),
                   7);
  Append(limb, Cylinder({}, {0, 0.1F, 0}, 0.038F, 8), Leather);
  Append(limb, Cylinder({0, 0.16F, 0.005F}, {0, 0.2F, 0.003F}, 0.048F, 8), Brass);
  return limb;
}

// Adds a part whose vertices go over from one bone to another as far as `share` says.
void Bend(Mesh& bow, Mesh part, int from, int to, const std::function<float(Vec3)>& share) {
  for (const Vertex& vertex : part.vertices) {
    const float weight = share(vertex.position);
    part.skin.push_back({glm::u8vec4(from, to, 0, 0), {1 - weight, weight, 0, 0}});
  }
  Append(bow, part);
}

// From afar a string must be stouter than life to be seen at all. Where the arrow is nocked it is
// wrapped thicker, as the limbs are where the arrow lies on a leather shelf beside the grip.
Mesh BuildBow(float stringRadius) {
  Mesh bow;
  for (const int limb : {UpperLimb, LowerLimb}) {
    const Vec3 flip = limb == UpperLimb ? Vec3(1) : Downwards;
    Bend(bow, Transformed(Limb(), Compose({}, {}, flip)), Riser, limb,
         [](Vec3 at) { return SmoothStep(0.15F, 0.7F, std::abs(at.y)); });
    Bend(bow, Cylinder(NockAtRest, Tip * flip, stringRadius, 4), Nock, limb,
         [](Vec3 at) { return std::abs(at.y) > 0.5F ? 1 : 0; });
    const Vec3 serving = NockAtRest + Normalized(Tip * flip - NockAtRest) * 0.06F;
    Bend(bow, Cylinder(NockAtRest, serving, stringRadius * 2.5F, 6), Nock, Nock,
         [](Vec3) { return 0.0F; });
  }
  // Just under the shaft, and half sunk in the riser.
  Mesh shelf;
  Append(shelf, Box({0.045F, 0.012F, 0.045F}, 0.004F),
         ArrowRest * Vec3(0.75F, 1, 1) - axis::Up * 0.022F, Leather);
  Bend(bow, shelf, Riser, Riser, [](Vec3) { return 0.0F; });
  return bow;
}

// A left hand in a glove round the grip, and its arm reaching back out of view.
Mesh BuildFist() {
  const Color glove = Rgb(0x7A4A28);
  const Color sleeve = weaponry::Ivory;
  Mesh fist = Tube({{{-0.035F, 0, -0.01F}, 0.045F, glove},
                    {{-0.05F, -0.015F, -0.07F}, 0.058F, glove},
                    {{-0.08F, -0.04F, -0.14F}, 0.043F, glove},
                    {{-0.085F, -0.045F, -0.15F}, 0.054F, Leather},
                    {{-0.19F, -0.14F, -0.36F}, 0.07F, Leather},
                    {{-0.195F, -0.145F, -0.37F}, 0.066F, sleeve},
                    {{-0.45F, -0.4F, -0.8F}, 0.09F, sleeve}},
                   10);
  const Mesh finger = Tube(Smoothed({{{-0.05F, 0, 0}, 0.019F},
                                     {{-0.025F, 0, 0.045F}, 0.018F},
                                     {{0.03F, 0, 0.04F}, 0.017F},
                                     {{0.045F, 0, -0.012F}, 0.014F}},
                                    2),
                           6);
  for (int i = 0; i < 4; ++i) Append(fist, finger, Vec3(0, 0.04F - 0.033F * i, 0), glove);
  Append(fist,
         Tube(Smoothed({{{-0.04F, 0.02F, -0.07F}, 0.026F},
                        {{0.015F, 0.045F, -0.05F}, 0.02F},
                        {{0.048F, 0.05F, -0.01F}, 0.015F}},
                       2),
              6),
         glove);
  return fist;
}

Asset<Mesh> BowMesh(float stringRadius = 0.007F) {
  return {fmt::format("bow {}", stringRadius), [=] { return BuildBow(stringRadius); }};
}

Asset<Mesh> ArrowMesh(ArrowLook look) {
  return {fmt::format("arrow {}", static_cast<int>(look)), [=] { return weaponry::Arrow(look); }};
}

Asset<Clip> Drawn(float share) {
  return {fmt::format("bow drawn {}", share), [share] {
            const float draw = Lerp(BraceHeight, DrawLength, share);
            return Clip{1, Wrap::Loop}
                .Move("Nock", {{0, ArrowRest - axis::Forward * draw}})
                .Turn("UpperLimb", {{0, {-LimbFlex * share, 0, 0}}})
                .Turn("LowerLimb", {{0, {LimbFlex * share, 0, 0}}});
          }};
}

// Bends the limbs of a bow without an Animator as far as its nock has been pulled back.
class Flex : public Component {
 public:
  Ref<Object> nock;
  Ref<Object> upper;
  Ref<Object> lower;

 private:
  void OnLateFrame() override {
    const float draw = glm::dot(ArrowRest - nock->LocalPosition(), axis::Forward);
    const float share = InverseLerp(BraceHeight, DrawLength, draw);
    upper->SetLocalRotation(Euler(-LimbFlex * share, 0, 0));
    lower->SetLocalRotation(Euler(LimbFlex * share, 0, 0));
  }
};

void String(Object& bow, Object& nock, Asset<Mesh> mesh) {
  auto& renderer = bow.Add<SkinnedMeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material.gloss = 0.35F;
  renderer.Bind({bow, bow.AddChild("UpperLimb", LimbRoot),
                 bow.AddChild("LowerLimb", LimbRoot * Downwards), nock});
}

}  // namespace

Object& AddArrow(Object& parent, ArrowLook look) {
  Object& arrow = parent.AddChild("Arrow");
  Material material{.unlit = look != ArrowLook::Plain};
  if (look == ArrowLook::Plain) material.emissive = Rgb(0x403828);
  arrow.Add<MeshRenderer>(ArrowMesh(look), material);
  return arrow;
}

Object& AddBow(Object& parent) {
  Object& bow = parent.AddChild("Bow");
  String(bow, bow.AddChild("Nock", NockAtRest), BowMesh());
  auto& animator = bow.Add<Animator>();
  animator.AddState("Braced", Drawn(0));
  animator.AddState("Drawn", Drawn(1));
  animator.AddTransition("Braced", "Drawn").When("Aiming").Fade(DrawSeconds);
  animator.AddTransition("Drawn", "Braced").When("Aiming", false).Fade(0.03F);
  return bow;
}

FirstPersonBow AddFirstPersonBow(Object& parent) {
  Object& bow = parent.AddChild("Bow");
  Object& nock = bow.AddChild("Nocked").AddChild("Nock", NockAtRest);
  // An arm's length from the eye, the shaft and fletching need not be stouter than life.
  Object& arrow = AddArrow(nock, ArrowLook::Plain);
  arrow.SetLocalRotation(Euler(-90, 0, 0));
  arrow.SetLocalScale({0.6F, 1, 0.6F});
  String(bow, nock, BowMesh(0.002F));
  auto& flex = bow.Add<Flex>();
  flex.nock = nock;
  flex.upper = bow.FindChild("UpperLimb");
  flex.lower = bow.FindChild("LowerLimb");
  bow.AddChild("Fist").Add<MeshRenderer>(Asset<Mesh>("bow fist", BuildFist));
  return {bow, nock};
}

void PrepareBows() {
  BowMesh();
  for (const ArrowLook look : {ArrowLook::Plain, ArrowLook::Fire, ArrowLook::Ice}) ArrowMesh(look);
}

}  // namespace fern::art
