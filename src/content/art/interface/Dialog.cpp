#include <algorithm>

#include "content/art/interface/Widgets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace fern::ui {
namespace {

constexpr float Padding = 32;
// Counted in frames, since not even real time passes while the game is held.
constexpr int PopFrames = 12;
// Over another dialog: only a shadow of the one beneath is left.
constexpr float StackedAlpha = 0.88F;

float InnerWidth(Ref<Object> body) { return RectOf(body).Size().x - 2 * Padding; }

}  // namespace

DialogParts Dialog(Ref<Object> parent, std::string_view name, std::string title, float width) {
  Object& root = Scrim(parent, name);
  root.SetActive(false);
  root.Add<Backdrop>();
  Object& body = Panel(root, "Body", Sized(width, 0));
  // Opaque, or the big lettering of the screen beneath reads through it.
  body.Get<Image>()->color.a = 1;
  auto& column = body.Add<Layout>(Layout::Column, theme::Gap);
  column.fits = true;
  column.padding = Vec2(Padding);
  body.Add<PopIn>();

  Object& header = Node(body, "Header", Sized(InnerWidth(body), 74));
  Shape(header, "Rule", At(Bottom, {0, 10}, {88, 5}), Sprite::Circle(), theme::Amber);
  return {root, body, Label(header, std::move(title), Stretch(20, 24, 20, 0), Title)};
}

fern::Button& DialogParts::AddCloseButton() const {
  // Level with the title and inside the panel, clear of the top bar's coins above a tall dialog.
  const Placement corner = Around(TopRight, {0, -25}, {60, 62});
  return IconButton(title->object.Parent(), "Close", icons::Close, corner, Danger)
      .OnClick(root, &Object::SetActive, false)
      .OnEscape();
}

Text& DialogParts::AddText(std::string text, int lines) const {
  return Label(body, std::move(text), Sized(InnerWidth(body), 32.0F * lines + 8), Body);
}

void DialogParts::AddEmblem(char32_t icon, Color color) const {
  const Sprite disc{.radius = Sprite::Round, .border = 4, .borderColor = color};
  Object& ring = Node(body, "Emblem", Sized(120, 120));
  Shape(ring, "Glow", Stretch(-4), theme::Glow(44), {Vec3(color), 0.3F});
  Shape(ring, "Disc", Stretch(), disc, Rgb(0x0B1B1A));
  Icon(ring, icon, Stretch(28), color);
}

void Backdrop::OnEnable() {
  Image& scrim = *object.Get<Image>();
  if (own < 0) own = scrim.color.a;
  const auto open = FindAll<Backdrop>();
  const bool stacked = std::ranges::any_of(
      open, [&](const Ref<Backdrop>& other) { return &other->object != &object; });
  scrim.color.a = stacked ? std::max(own, StackedAlpha) : own;
}

void PopIn::OnEnable() {
  frames = 0;
  OnFrame();
}

void PopIn::OnFrame() {
  if (frames > PopFrames) return;
  const float left = 1 - static_cast<float>(frames++) / PopFrames;
  object.SetLocalScale(1 - 0.14F * left * left * (2.7F * left - 1.7F));
}

void Pulse::OnFrame() {
  object.SetLocalScale(1 + amount * static_cast<float>(std::sin(time::RealNow() * 4)));
}

}  // namespace fern::ui
