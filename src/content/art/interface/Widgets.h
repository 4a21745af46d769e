#pragma once

#include "content/art/interface/Icons.h"
#include "content/art/interface/Theme.h"
#include "engine/ui/Ui.h"

// The parts that every screen is made of. Each adds one child to `parent`; the component that comes
// back leads to it through `.object`. Inside a Row, a Column or a dialog's body only the size of a
// placement counts.
namespace fern::ui {

struct TextStyle {
  float size = 24;
  bool bold = false;
  Color color = theme::Cream;
  Vec2 align = Center;
  float outline = 0;
  bool wrap = false;

  TextStyle Size(float newSize) const { return With(&TextStyle::size, newSize); }
  TextStyle Tint(Color newColor) const { return With(&TextStyle::color, newColor); }
  TextStyle Align(Vec2 newAlign) const { return With(&TextStyle::align, newAlign); }
  // For text straight over the world.
  TextStyle Outlined() const { return With(&TextStyle::outline, std::max(size / 14, 1.5F)); }

  template <class T>
  TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

inline const TextStyle Title{.size = 46, .bold = true};
inline const TextStyle Heading{.size = 30, .bold = true};
inline const TextStyle Body{.size = 26, .wrap = true};
inline const TextStyle Caption{.size = 19, .bold = true, .color = theme::Muted};

// Text shrinks to fit its placement.
Text& Label(Ref<Object> parent, std::string text, const Placement& placement,
            const TextStyle& style = Heading);
Image& Shape(Ref<Object> parent, std::string_view name, const Placement& placement, Sprite sprite,
             Color color = colors::White);
Image& Icon(Ref<Object> parent, char32_t icon, const Placement& placement,
            Color color = theme::Cream);
// Keeps the picture's shape.
Image& Photo(Ref<Object> parent, std::string_view name, const Placement& placement, Sprite picture);
// Gold, or in another metal.
Image& Coin(Ref<Object> parent, const Placement& placement, Color metal = theme::Amber);

// These have no children of their own, for the rules that count children. All but a well stop
// touches.
Object& Scrim(Ref<Object> parent, std::string_view name, Color color = theme::Scrim);
Object& Panel(Ref<Object> parent, std::string_view name, const Placement& placement);
Object& Well(Ref<Object> parent, std::string_view name, const Placement& placement);
fern::Button& Card(Ref<Object> parent, std::string_view name, const Placement& placement,
                   Color color = theme::Card);

// Lie over the whole of a card: an amber rim, and a dark veil with a padlock.
Object& SelectionMark(Ref<Object> card);
Object& LockVeil(Ref<Object> card);

Object& Row(Ref<Object> parent, std::string_view name, const Placement& placement,
            float spacing = theme::Gap, Vec2 align = Center);
Object& Column(Ref<Object> parent, std::string_view name, const Placement& placement,
               float spacing = theme::Gap, Vec2 align = Center);

// Amber for the one main action, green with a camera for what costs a video, glass over the world.
enum ButtonKind { Secondary, Primary, Reward, Danger, Glass };

// Named after its label, which is its only child.
fern::Button& Button(Ref<Object> parent, std::string_view label, ButtonKind kind = Secondary,
                     const Placement& placement = Sized(400, 72), char32_t icon = 0);
// The icon is its only child.
fern::Button& IconButton(Ref<Object> parent, std::string_view name, char32_t icon,
                         const Placement& placement, ButtonKind kind = Secondary);

// A pill with an icon, or a coin, and a value.
Text& Chip(Ref<Object> parent, std::string_view name, char32_t icon, std::string text,
           const Placement& placement, Color iconColor = theme::Amber);
Text& CoinChip(Ref<Object> parent, std::string_view name, std::string text,
               const Placement& placement, Color metal = theme::Amber);

// Gives the fill, which is the child of the track named `name`.
Image& Bar(Ref<Object> parent, std::string_view name, const Placement& placement,
           Color color = theme::Amber);
// A bar for the rules that want a slider: it runs from 0 to `max`, starts full and takes no
// touches.
fern::Slider& Gauge(Ref<Object> parent, std::string_view name, const Placement& placement,
                    float max, Color color = theme::Green);
// The placement is the area that takes touches: make it 64 high.
fern::Slider& Slider(Ref<Object> parent, std::string_view name, const Placement& placement,
                     float min = 0, float max = 1);
fern::Toggle& Toggle(Ref<Object> parent, std::string_view name,
                     const Placement& placement = Sized(88, 44));
TextEntry& Entry(Ref<Object> parent, std::string_view name, const Placement& placement,
                 std::string hint);
fern::Scrollbar& Scrollbar(Ref<Object> parent, std::string_view name, const Placement& placement,
                           bool vertical = false);
// A masked view whose content lines up whatever is added to `content->object` and grows with it.
ScrollView& ScrollList(Ref<Object> parent, std::string_view name, const Placement& placement,
                       Layout::Direction direction, float spacing = theme::Gap);

struct DialogParts {
  // Covers the screen and stops all touches. It starts hidden.
  Ref<Object> root;
  // A column that grows with what is put in it.
  Ref<Object> body;
  Ref<Text> title;

  // The cross in the corner, named "Close". It hides the dialog, and Escape presses it.
  fern::Button& AddCloseButton() const;
  // A paragraph, and a large icon in a ring.
  Text& AddText(std::string text, int lines = 2) const;
  void AddEmblem(char32_t icon, Color color = theme::Amber) const;
};

// Up to 640 wide, it stays clear of an ad in the screen's corner.
DialogParts Dialog(Ref<Object> parent, std::string_view name, std::string title, float width = 520);

// A dialog's scrim, which darkens further when the dialog opens over another one.
class Backdrop : public Component {
 public:
  void OnEnable() override;

 private:
  float own = -1;
};

// Springs to its size whenever it is shown, also while time stands still.
class PopIn : public Component {
 public:
  void OnEnable() override;
  void OnFrame() override;
  void OnHeldFrame() override { OnFrame(); }

 private:
  int frames = 0;
};

// Breathes, to catch the eye.
class Pulse : public Component {
 public:
  explicit Pulse(float amount = 0.04F) : amount(amount) {}

  void OnFrame() override;

 private:
  float amount;
};

}  // namespace fern::ui
