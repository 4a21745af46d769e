/*
 * Builds the basic parts of a screen out of nodes with an Image, Text or Layout on them. Label and
 * Shape create the node and its component, and the other visible parts are made by combining these
 * two with sprites and colours from the theme. What comes back is either the object or a component
 * whose `.object` leads to it, so that callers can hang further children on it.
 */
#include "content/art/interface/Widgets.h"

#include "content/art/interface/Emblems.h"

namespace fern::ui {
namespace {

// Scrim and Panel pass through here so that touches stop at them; Well does not.
Object& Blocking(Image& image) {
  image.blocksTouches = true;
  return image.object;
}

// A square as high as the chip, on its left end.
Placement ChipMark(const Object& chip, float share) {
  // Measured from the finished chip, so the chip has to exist first. At a height of 40 and a share
  // of 0.58 the mark is 23.2 square and set 22 in from the left end.
  const float height = chip.Get<Rectangle>()->Size().y;
  return Around(Left, {height * 0.55F, 0}, Vec2(height * share));
}

// Returns the text and not the pill, which Chip and CoinChip then reach as the text's parent to
// add their mark.
Text& BareChip(Ref<Object> parent, std::string_view name, std::string text,
               const Placement& placement) {
  Object& chip = Shape(parent, name, placement, theme::Plate(Sprite::Round), theme::Glass).object;
  const float height = RectOf(chip).Size().y;
  // Leaves a full height free on the left for the mark and about a third on the right. A chip 40
  // high gets margins of 40 and 14 and lettering of 23.2.
  return Label(chip, std::move(text), Stretch(height, 0, height * 0.35F, 0),
               Heading.Size(height * 0.58F));
}

}  // namespace

Text& Label(Ref<Object> parent, std::string text, const Placement& placement,
            const TextStyle& style) {
  Text& label = Node(parent, "Label", placement).Add<Text>(std::move(text), style.size);
  label.bold = style.bold;
  label.color = style.color;
  label.align = style.align;
  label.outline = style.outline;
  label.wrap = style.wrap;
  return label;
}

Image& Shape(Ref<Object> parent, std::string_view name, const Placement& placement, Sprite sprite,
             Color color) {
  return Node(parent, name, placement).Add<Image>(std::move(sprite), color);
}

Image& Icon(Ref<Object> parent, char32_t icon, const Placement& placement, Color color) {
  return Shape(parent, "Icon", placement, Sprite::Icon(icon), color);
}

Image& Photo(Ref<Object> parent, std::string_view name, const Placement& placement,
             Sprite picture) {
  Image& photo = Shape(parent, name, placement, std::move(picture));
  photo.fit = Image::Fit::Contain;
  return photo;
}

Image& Coin(Ref<Object> parent, const Placement& placement, Color metal) {
  // Taken from the placement and not measured, so the placement must carry the coin's height
  // itself, as the one from ChipMark does. At 60 the border is 5.4 and the stamp is set in by
  // 11.4.
  const float size = placement.sizeDelta.y;
  // A darker tone of the same metal, which tints the white footprint so that it looks stamped into
  // the face.
  const Color relief = metal * Color(0.72F, 0.56F, 0.42F, 1);
  Sprite face = theme::Liquid();
  face.border = size * 0.09F;
  face.borderColor = glm::mix(metal, colors::White, 0.5F);
  Image& coin = Shape(parent, "Coin", placement, face, metal);
  Shape(coin.object, "Stamp", Stretch(size * 0.19F), art::Footprint(), relief);
  return coin;
}

Object& Scrim(Ref<Object> parent, std::string_view name, Color color) {
  return Blocking(Shape(parent, name, Stretch(), {}, color));
}

Object& Panel(Ref<Object> parent, std::string_view name, const Placement& placement) {
  return Blocking(Shape(parent, name, placement, theme::Plate(24, 24), theme::Panel));
}

Object& Well(Ref<Object> parent, std::string_view name, const Placement& placement) {
  return Shape(parent, name, placement, Sprite::Rounded(theme::Radius), theme::Well).object;
}

Object& SelectionMark(Ref<Object> card) {
  // The rim lies 4 outside the card on every side, so its corner radius is 4 larger too, 20 for
  // 16, and the curves stay parallel.
  return Shape(card, "Selected", Stretch(-4), Sprite::Rim(5, theme::Radius + 4), theme::Amber)
      .object;
}

Object& LockVeil(Ref<Object> card) {
  // Uses the theme's corner radius, so the veil fits a card that is rounded the same way.
  Object& veil =
      Shape(card, "Lock", Stretch(), Sprite::Rounded(theme::Radius), Rgb(0x040E0E, 0.7F)).object;
  Icon(veil, icons::Lock, Sized(44, 44));
  return veil;
}

Object& Row(Ref<Object> parent, std::string_view name, const Placement& placement, float spacing,
            Vec2 align) {
  return Node(parent, name, placement).Add<Layout>(Layout::Row, spacing, align).object;
}

Object& Column(Ref<Object> parent, std::string_view name, const Placement& placement, float spacing,
               Vec2 align) {
  return Node(parent, name, placement).Add<Layout>(Layout::Column, spacing, align).object;
}

Text& Chip(Ref<Object> parent, std::string_view name, char32_t icon, std::string text,
           const Placement& placement, Color iconColor) {
  Text& value = BareChip(parent, name, std::move(text), placement);
  // The icon's share equals that of the lettering in BareChip, so both come out the same size.
  Icon(value.object.Parent(), icon, ChipMark(*value.object.Parent(), 0.58F), iconColor);
  return value;
}

Text& CoinChip(Ref<Object> parent, std::string_view name, std::string text,
               const Placement& placement, Color metal) {
  Text& value = BareChip(parent, name, std::move(text), placement);
  // A coin takes more of the height than an icon: on a chip 50 high it is 38 across, against 29.
  Coin(value.object.Parent(), ChipMark(*value.object.Parent(), 0.76F), metal);
  return value;
}

}  // namespace fern::ui
