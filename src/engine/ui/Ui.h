#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"

// The whole interface, and the questions one can ask of it. Pixels are a touch's, from the top
// left.
namespace fern::ui {

// The object of the control that was last pressed; a touch on anything else clears it.
Ref<Object> Selected();
// Whether that touch, which is down or lifted in this frame, first landed on a control or a
// blocking graphic.
bool IsTouchOnInterface(int touchId);

struct VisibleButton {
  Ref<Button> button;
  std::string name;
  // Its first text, if it has any.
  std::string label;
  bool enabled = false;
  Rect area;
};

// What is on screen, from back to front, whether or not something covers it.
std::vector<std::string> VisibleTexts();
std::vector<VisibleButton> VisibleButtons();
// A pixel at which a touch would really reach the control now, if it is usable and there is one.
std::optional<Vec2> TapPoint(const Control& control);

}  // namespace fern::ui
