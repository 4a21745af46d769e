/*
 * Assembles the interface's controls from shapes, labels and icons in the theme's colours. The
 * drawn object is made first and AddControl then puts the behaviour on it, because the touch
 * margin is worked out from the object's size. Slider, Toggle, Entry and Scrollbar are next given
 * the parts they drive, and their starting range or state comes last. Track, AnchoredFill and Knob
 * are the pieces they share. The functions return the control or image itself, so that the caller
 * can go on setting it up.
 */
#include <fmt/core.h>

#include "content/art/interface/Widgets.h"
#include "engine/render/Font.h"

namespace fern::ui {
namespace {

// However small a control looks, a finger gets this much of it.
constexpr float TouchTarget = 64;

Color FaceOf(ButtonKind kind) {
  // Indexed by the kind, so the order must follow ButtonKind, and a new kind needs its colour at
  // the matching place.
  const Color faces[] = {Rgb(0x3E8084), theme::Amber, Rgb(0x58B83A), theme::Red, theme::Glass};
  return faces[kind];
}

Color LetteringOf(ButtonKind kind) { return kind == Primary ? theme::Ink : theme::Cream; }

template <class T>
T& AddControl(Object& object) {
  const Vec2 size = RectOf(object).Size();
  T& control = object.Add<T>();
  // Half of what the shorter side lacks, added all round: a side of 40 gets 12 and reaches 64, one
  // of 100 gets none. The cap of 16 keeps neighbours from claiming each other's touches, so a side
  // of 20 ends at 52. Worked out once, from the size at this moment.
  control.touchMargin = std::clamp((TouchTarget - std::min(size.x, size.y)) / 2, 0.0F, 16.0F);
  return control;
}

Image& Face(Ref<Object> parent, std::string_view name, const Placement& placement,
            ButtonKind kind) {
  // Glass is a flat pill; the other kinds have the raised face, whose lip the callers allow for
  // when they centre things on it.
  const Sprite sprite = kind == Glass ? theme::Plate(Sprite::Round) : theme::Raised();
  return Shape(parent, name, placement, sprite, FaceOf(kind));
}

Object& Track(Ref<Object> parent, std::string_view name, const Placement& placement) {
  const Sprite hollow{.radius = Sprite::Round, .border = 1.5F, .borderColor = {1, 1, 1, 0.25F}};
  return Shape(parent, name, placement, hollow, Rgb(0x040E0E, 0.7F)).object;
}

// The fill has a parent of its own, so that the track's edge stays free at every value.
Ref<Rectangle> AnchoredFill(Object& track, Color color) {
  Object& inside = Node(track, "Inside", Stretch(3));
  return RectOf(Shape(inside, "Fill", Stretch(), theme::Liquid(), color).object);
}

Object& Knob(Ref<Object> parent, const Placement& placement) {
  Sprite knob = theme::Liquid();
  knob.bottom = {0.85F, 0.83F, 0.8F, 1};
  knob.shadow = 5;
  return Shape(parent, "Knob", placement, knob, theme::Cream).object;
}

}  // namespace

fern::Button& Card(Ref<Object> parent, std::string_view name, const Placement& placement,
                   Color color) {
  const Sprite plate = theme::Plate(theme::Radius, 10);
  return AddControl<fern::Button>(Shape(parent, name, placement, plate, color).object);
}

fern::Button& Button(Ref<Object> parent, std::string_view label, ButtonKind kind,
                     const Placement& placement, char32_t icon) {
  Image& face = Face(parent, label, placement, kind);
  // Lettering is 42% of the height up to 36: a height of 50 gives 21, and from about 86 upwards it
  // stays the same.
  const float size = std::min(RectOf(face.object).Size().y * 0.42F, 36.0F);
  // Zero means that no icon was asked for; a reward button then shows the video mark, while an
  // icon given by the caller is kept.
  if (kind == Reward && icon == 0) icon = icons::Video;
  // The icon is written into the label's own text, so that icon and words are centred together as
  // one line. At size 36 it is set at 31.
  const std::string mark =
      icon ? fmt::format("<size={:.0f}>{}</size>  ", size * 0.86F, fonts::ToUtf8(icon)) : "";
  Label(face.object, mark + std::string(label), Stretch(14, face.sprite.lip, 14, 0),
        Heading.Size(size).Tint(LetteringOf(kind)));
  return AddControl<fern::Button>(face.object);
}

fern::Button& IconButton(Ref<Object> parent, std::string_view name, char32_t icon,
                         const Placement& placement, ButtonKind kind) {
  Image& face = Face(parent, name, placement, kind);
  const Vec2 size(RectOf(face.object).Size().y * 0.46F);
  // Half the lip's height is the same shift that Button's label gets from leaving the whole lip
  // free on one side.
  Icon(face.object, icon, At(Center, {0, face.sprite.lip / 2}, size), LetteringOf(kind));
  return AddControl<fern::Button>(face.object);
}

Image& Bar(Ref<Object> parent, std::string_view name, const Placement& placement, Color color) {
  // Unlike AnchoredFill, the fill sits straight in the track and is returned, for the caller to
  // drive.
  return Shape(Track(parent, name, placement), "Fill", Stretch(3), theme::Liquid(), color);
}

fern::Slider& Gauge(Ref<Object> parent, std::string_view name, const Placement& placement,
                    float max, Color color) {
  auto& gauge = Track(parent, name, placement).Add<fern::Slider>();
  // A slider used for display: disabled, so that it takes no input, and added without AddControl,
  // as it needs no touch margin.
  gauge.SetEnabled(false);
  gauge.fill = AnchoredFill(gauge.object, color);
  // The range goes first, so that `max` lies within it when the gauge is set to full.
  gauge.SetRange(0, max);
  gauge.SetValue(max);
  return gauge;
}

fern::Slider& Slider(Ref<Object> parent, std::string_view name, const Placement& placement,
                     float min, float max) {
  // The control sits on the whole area and not on the thin track inside it, so a touch beside the
  // 20-high track still counts.
  auto& slider = AddControl<fern::Slider>(Node(parent, name, placement));
  // 32 shorter than the area, 16 at either end, which leaves room for most of the knob's 20
  // overhang when it stands at an end.
  Object& track = Track(slider.object, "Track", {Left, Right, Center, {}, {-32, 20}});
  slider.fill = AnchoredFill(track, theme::Amber);
  slider.handle = RectOf(Knob(track, Sized(40, 40)));
  slider.SetRange(min, max);
  return slider;
}

fern::Toggle& Toggle(Ref<Object> parent, std::string_view name, const Placement& placement) {
  auto& toggle = AddControl<fern::Toggle>(Track(parent, name, placement));
  // Ten less than the height, so that the 5 at the side matches the gaps above and below: a track
  // 50 high gets a knob of 40.
  const Vec2 knob(RectOf(toggle.object).Size().y - 10);
  // The two states are separate objects: a green fill carrying its own knob on the right, and a
  // bare knob on the left. Both must exist before SetOn is called.
  toggle.whenOn = Shape(toggle.object, "On", Stretch(), theme::Liquid(), theme::Green).object;
  Knob(toggle.whenOn, At(Right, {-5, 0}, knob));
  toggle.whenOff = Knob(toggle.object, At(Left, {5, 0}, knob));
  toggle.SetOn(false);
  return toggle;
}

TextEntry& Entry(Ref<Object> parent, std::string_view name, const Placement& placement,
                 std::string hint) {
  auto& entry = AddControl<TextEntry>(Track(parent, name, placement));
  // Hint and typed text share this line, so the text starts just where the hint stood. The 64 on
  // the right clears the icon, which takes up 24 + 26 = 50.
  const Placement line = Stretch(28, 0, 64, 0);
  const TextStyle hintStyle = Body.Tint(theme::Muted).Align(Left);
  entry.placeholder = Label(entry.object, std::move(hint), line, hintStyle).object;
  entry.label = Label(entry.object, "", line, Heading.Align(Left));
  Icon(entry.object, icons::Edit, At(Right, {-24, 0}, {26, 26}), theme::Muted);
  return entry;
}

fern::Scrollbar& Scrollbar(Ref<Object> parent, std::string_view name, const Placement& placement,
                           bool vertical) {
  auto& bar = AddControl<fern::Scrollbar>(Track(parent, name, placement));
  bar.vertical = vertical;
  bar.handle = AnchoredFill(bar.object, theme::Amber);
  return bar;
}

ScrollView& ScrollList(Ref<Object> parent, std::string_view name, const Placement& placement,
                       Layout::Direction direction, float spacing) {
  auto& view = Node(parent, name, placement).Add<ScrollView>();
  view.object.Add<Mask>();
  view.horizontal = direction == Layout::Row;
  view.vertical = !view.horizontal;
  // The strip spans the view across the scrolling direction and starts with no length along it, at
  // the left or the top edge; `fits` leaves that length to the layout.
  const Placement strip = view.horizontal ? Placement{BottomLeft, TopLeft, Left, {}, {}}
                                          : Placement{TopLeft, TopRight, Top, {}, {}};
  auto& layout = Node(view.object, "Content", strip).Add<Layout>(direction, spacing);
  layout.fits = true;
  layout.padding = Vec2(theme::Margin);
  view.content = RectOf(layout.object);
  return view;
}

}  // namespace fern::ui
