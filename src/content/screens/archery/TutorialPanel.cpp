/*
 * Builds the archery tutorial's panel: two lines of advice, a hand that shows the drag, and a
 * closing dialog whose button goes back to the controller. Showing the veil ends the lesson, since
 * that clears the hints away. The code that does so finds them by their places, which ties it to
 * the order in which the panel is filled.
 */
#include "content/art/interface/Widgets.h"
#include "content/screens/archery/ArcheryScreen.h"
#include "engine/animation/Animator.h"
#include "game/archery/Tutorial.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

using namespace ui;

// Takes the hints away when the lesson is over.
class HintVeil : public Component {
  void OnEnable() override {
    // Looked up under the veil's parent, so the veil must be a direct child of the panel.
    for (const int hint : {OpeningHint, TapHint, AimHint})
      object.Parent()->Child(hint).SetActive(false);
  }
};

void AddEnding(TDManager& level, Object& panel) {
  Object& veil = Node(panel, "Veil");
  // Hidden before HintVeil goes on, so that OnEnable waits until the veil is shown.
  veil.SetActive(false);
  veil.Add<HintVeil>();
  const DialogParts dialog = Dialog(panel, "TutorialEnd", "WELL SHOT!");
  dialog.AddEmblem(icons::Bullseye);
  dialog.AddText("Now stop every dinosaur before\nthe tower falls or time runs out.");
  ui::Button(dialog.body, "CONTINUE", Primary, Sized(320, 72), icons::Play)
      .OnClick(level, &TDManager::ContinueOnTutorial);
}

}  // namespace

void AddHint(Object& panel, std::string_view name, std::string text, const Placement& placement) {
  Object& plate = Shape(panel, name, placement, theme::Plate(), theme::Panel).object;
  Label(plate, std::move(text), Stretch(20, 8, 20, 8), ui::Heading.Size(28));
}

Object& AddDraggingHand(Object& panel) {
  Object& hint = Node(panel, "TapHint", Around(Center, {20, 90}, {80, 240}));
  hint.tag = tags::Tap;
  Shape(hint, "Track", Stretch(), theme::Plate(Sprite::Round), theme::Glass);
  Icon(hint, icons::Up, Around(Top, {0, -28}, {28, 28}), theme::Amber);
  Icon(hint, icons::Down, Around(Bottom, {0, 28}, {28, 28}), theme::Amber);
  Object& hand = Node(hint, "Hand", Sized(0, 0));
  Icon(hand, icons::Hand, At(Center, {6, -8}, {60, 60}));
  // Moves the empty parent, so the icon keeps its own offset. From 45 down to -35 and back makes
  // 80 units each way, and equal ends let the loop run without a jump.
  hand.Add<Animator>().AddState("Drag", Asset<Clip>("interface/drag", [] {
                                  return Clip{1.8F, Wrap::Loop}.Move(
                                      "",
                                      {{0, {0, 45, 0}}, {0.9F, {0, -35, 0}}, {1.8F, {0, 45, 0}}});
                                }));
  return hint;
}

// The controller knows the children by their places: see TutorialChild.
void AddTutorialPanel(TDManager& level, Object& canvas) {
  Object& panel = Node(canvas, "TutorialPanel");
  panel.SetActive(false);
  AddHint(panel, "OpeningHint",
          "Hold and drag <color=#FFBE30>up or down</color> to aim. Let go to shoot.",
          At(Bottom, {0, 126}, {700, 60}));
  AddDraggingHand(panel);
  // This plate fills 56 to 116 from the bottom, 10 below the opening hint, which starts at 126.
  AddHint(panel, "AimHint", "The arc turns <color=#F0543C>red</color> when it is on the dinosaur.",
          At(Bottom, {0, 56}, {700, 60}));
  AddEnding(level, panel);
  level.TutorialPanel = panel;
}

}  // namespace fern::content
