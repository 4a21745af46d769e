/*
 * Answers questions about the interface as a player meets it: which texts and buttons show, and
 * where a control can be touched. The lists come from WalkScreen and so keep its order from back
 * to front, while TapPoint tries real hits through the same HitAt for each candidate pixel.
 */
#include "engine/ui/Ui.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Walk.h"

namespace fern::ui {
namespace {

bool InSight(const Rectangle& rectangle, const Inherited& inherited) {
  // Something faded out entirely or cut away by its masks or the screen's edge does not count.
  return inherited.alpha > 0 && !rectangle.ScreenArea().Within(inherited.clip).IsEmpty();
}

std::string LabelOf(const Button& button) {
  for (const Ref<Text>& text : button.object.GetAllInChildren<Text>()) {
    // Takes the first live text that is not empty; if that one holds only an icon, the label is
    // empty and later texts are not tried.
    if (text->IsLive() && !text->text.empty()) return text->Plain();
  }
  return {};
}

}  // namespace

Ref<Object> Selected() { return Interface::Get().selected; }

bool IsTouchOnInterface(int touchId) { return Interface::Get().Holds(touchId); }

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  WalkScreen([&](Rectangle& rectangle, const Inherited& inherited) {
    const Text* text = Live<Text>(rectangle.object);
    // The text's own alpha is not part of what it inherits, so it is checked apart from InSight.
    if (!text || text->text.empty() || text->color.a <= 0) return;
    if (InSight(rectangle, inherited)) texts.push_back(text->Plain());
  });
  return texts;
}

std::vector<VisibleButton> VisibleButtons() {
  std::vector<VisibleButton> buttons;
  WalkScreen([&](Rectangle& rectangle, const Inherited& inherited) {
    Button* button = Live<Button>(rectangle.object);
    if (!button || !InSight(rectangle, inherited)) return;
    const Rect area = rectangle.ScreenArea();
    // Flipping turns the y axis over, so the top left corner now has the smaller values and goes
    // first.
    buttons.push_back({button,
                       button->object.name,
                       LabelOf(*button),
                       button->IsUsable(),
                       {Flipped(area.At(TopLeft)), Flipped(area.At(BottomRight))}});
  });
  return buttons;
}

std::optional<Vec2> TapPoint(const Control& control) {
  if (!control.IsUsable()) return {};
  // Cut to the screen, so that the middle of a control that is half outside is sought in the half
  // that shows.
  const Rect area = RectOf(control.object).ScreenArea().Within(WholeScreen().clip);
  // The middle first; a part of it may be masked or covered.
  for (const float y : {0.5F, 0.15F, 0.85F}) {
    for (const float x : {0.5F, 0.15F, 0.85F}) {
      const Vec2 pixel = Flipped(area.At({x, y}));
      // A child control or a cover that takes the touch gives another control here, and the search
      // moves on. Nine points are tried, so a gap between them is not found.
      if (Interface::HitAt(pixel).control.Get() == &control) return pixel;
    }
  }
  return {};
}

}  // namespace fern::ui
