/*
 * Makes the menu's pictures in two ways. Creatures, guns and the tower are models photographed by
 * Portrait, while the frond is painted stroke by stroke into a stencil. AddShowcase and AddLogo
 * then build interface pieces around that frond, mirroring the one sprite to get a left and a
 * right. The models of creatures and of the tower need their Prepare call before the portrait is
 * taken.
 */
#include "content/screens/menu/MenuPictures.h"

#include "content/art/creatures/Creature.h"
#include "content/art/guns/Guns.h"
#include "content/art/interface/Stencil.h"
#include "content/art/interface/Widgets.h"
#include "content/art/places/Tower.h"
#include "engine/animation/PoseMixer.h"
#include "engine/render/Portrait.h"

namespace fern::content {
namespace {

using art::Stencil;

Picture PaintFrond() {
  constexpr int Pairs = 20;
  Stencil stencil(320);
  Vec2 at{-0.46F, -0.9F};
  for (int pair = 0; pair < Pairs; ++pair) {
    const float along = static_cast<float>(pair) / Pairs;
    // The stem begins almost upright at 92 degrees and bends to the right, faster as it goes. The
    // last pair, at along = 0.95, points about 5 degrees below level.
    const float heading = glm::radians(92 - 95 * along * along - 12 * along);
    const Vec2 next = at + Vec2(std::cos(heading), std::sin(heading)) * Lerp(0.13F, 0.06F, along);
    // Zero for the first pair, so the foot of the stem is bare. It peaks near 0.5 at the fifth
    // pair and shrinks to about 0.06 at the tip.
    const float reach = 0.58F * std::sqrt(Clamp01(along * 5)) * (1.06F - along);
    for (const float side : {-1.0F, 1.0F}) {
      const Vec2 out =
          Vec2(std::cos(heading + side * 1.1F), std::sin(heading + side * 1.1F)) * reach;
      const Vec2 widest = next + out * 0.35F;
      const float width = 0.012F + reach * 0.095F;
      // A leaflet is two strokes, swelling up to 35 percent of its length and then tapering to a
      // point. Joined in one union, they share a single run of colour.
      stencil.Fill(Stencil::Union({Stencil::Stroke(next, widest, width * 0.3F, width),
                                   Stencil::Stroke(widest, next + out, width, 0.002F)}),
                   Rgb(side > 0 ? 0xB5E85C : 0x7FCB45), Rgb(side > 0 ? 0x58B83A : 0x2F8F3A));
    }
    // Drawn after its pair of leaflets, so the stem covers the places where they join.
    stencil.Fill(Stencil::Stroke(at, next, Lerp(0.022F, 0.006F, along)), Rgb(0xD2EE8A));
    at = next;
  }
  return stencil.Finish();
}

}  // namespace

Sprite CreaturePicture(art::Species species, glm::ivec2 size, bool roaring) {
  art::PrepareCreature(species);
  // The name holds both the species and the pose, which keeps the roaring model apart from the
  // walking one.
  const Template model{fmt::format("{} {}", art::NameOf(species), roaring), [=](Object& root) {
                         const art::CreatureClips clips = art::AddCreature(root, species).clips;
                         StrikePose(root, *(roaring ? clips.roar : clips.walk), 0.45F);
                       }};
  return Sprite::Of(Portrait(model, {.size = size,
                                     .yaw = roaring ? 212.0F : 228.0F,
                                     .pitch = 4,
                                     .fieldOfView = 32,
                                     .margin = 0.02F}));
}

Sprite GunPicture(int gun, int skin) {
  return Sprite::Of(Portrait(art::DisplayGun(gun, skin),
                             {.size = {384, 128}, .yaw = 268, .pitch = 4, .margin = 0.03F}));
}

Sprite TowerPicture() {
  places::PrepareTower();
  return Sprite::Of(Portrait(places::Tower(), {.size = {320, 512}, .margin = 0.02F}));
}

Sprite Frond() { return Sprite::Of(Asset<Picture>("frond", PaintFrond)); }

Color ColorOf(art::Species species) {
  constexpr unsigned hues[] = {0x6FB7A6, 0xD9A860, 0x8FA6D8, 0x86B85C,
                               0xE0A070, 0x7CC0D8, 0xC89AC0, 0xC4C46A};
  // The remainder keeps the index inside the table, so a ninth species would take the first hue
  // again.
  return Rgb(hues[static_cast<size_t>(species) % std::size(hues)]);
}

Image& AddShowcase(Ref<Object> parent, const Placement& placement, Color color) {
  using namespace ui;
  const Sprite lit{.radius = 10, .bottom = {0.26F, 0.32F, 0.34F, 1}};
  Image& plate = Shape(parent, "Showcase", placement, lit, color);
  // Cuts off what reaches past the plate. On one of 380 by 300 the fronds are 210 wide and centred
  // 137 from the middle, so they stick out by about 52.
  plate.object.Add<Mask>();
  const Vec2 size = RectOf(plate.object).Size();
  Shape(plate.object, "Sun", At(Center, {0, size.y * 0.1F}, Vec2(size.y * 0.6F)),
        theme::Glow(size.y * 0.45F), Rgb(0xFFF6D8, 0.6F));
  for (const float side : {-1.0F, 1.0F}) {
    const Vec2 place = size * Vec2(side * 0.36F, -0.2F);
    // The frond bends to the right as painted. Flipping the right-hand one makes both curl
    // inwards, whereas AddLogo flips the left one so that they spread outwards.
    Shape(plate.object, "Frond", At(Center, place, Vec2(size.y * 0.7F)), Frond(), {0, 0, 0, 0.16F})
        .object.SetLocalScale({-side, 1, 1});
  }
  return plate;
}

void AddLogo(Object& parent, Vec2 anchor, Vec2 position, std::string subtitle) {
  using namespace ui;
  Object& logo = Node(parent, "Logo", At(anchor, position, {600, 220}));
  for (const float side : {-1.0F, 1.0F}) {
    Object& frond = Shape(logo, "Frond", At(Center, {side * 110, 78}, {250, 250}), Frond()).object;
    frond.SetLocalScale({side, 1, 1});
    frond.SetLocalRotation(Euler(0, 0, side * -38));
  }
  const auto layer = [&](float y, Color color, float outline) {
    Label(logo, "FERNFALL", At(Center, {0, y}, {600, 140}),
          Title.Size(118).Tint(color).With(&TextStyle::outline, outline));
  };
  // One outline goes round both the letters and their thickness.
  const Color side = Rgb(0xA8540C);
  // Later layers cover earlier ones. The two outlined copies go down first, the plain one at -4
  // fills in between them, and the amber face comes last. In another order an outline would cut
  // across the letters.
  layer(0, side, 6);
  layer(-8, side, 6);
  layer(-4, side, 0);
  layer(0, theme::Amber, 0);
  Object& band = Shape(logo, "Band", At(Center, {0, -88}, {380, 44}),
                       theme::Plate(Sprite::Round, 8), theme::Panel)
                     .object;
  Label(band, std::move(subtitle), Stretch(20, 0, 20, 0), ui::Heading.Size(24));
}

}  // namespace fern::content
