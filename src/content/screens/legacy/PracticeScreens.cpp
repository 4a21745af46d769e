// The tutorial and the range.
#include "content/screens/archery/ArcheryScreen.h"
#include "content/screens/legacy/LegacyScreens.h"
#include "game/archery/legacy/BowScript.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Tutorial.h"

namespace fern::content {
namespace {

using namespace ui;

// The leave action answers both the Home button and Escape. Home is the only button here when the
// click sounds are added, so a button that a caller adds to the returned canvas needs its own call
// to AddClickSounds.
Object& AddPracticeCanvas(std::string hint, std::function<void()> leave) {
  Object& canvas = NewCanvas("Canvas");
  AddHint(canvas, "Hint", std::move(hint), At(Bottom, {0, 32}, {820, 60}));
  IconButton(canvas, "Home", icons::Home, At(TopRight, {-theme::Margin, -12}, {64, 64}), Glass)
      .OnClick(std::move(leave))
      .OnEscape();
  AddClickSounds(canvas);
  AddScreenTransition();
  return canvas;
}

// The range has no controller to take the player back.
class WayHome : public Component {
 public:
  // The scene change is a routine started on this component, so its object has to stay alive until
  // the change is done.
  void Leave() { Start(sceneChange.To(0)); }

 private:
  // AddBowRangeScreen creates this component while preparing the arguments of AddPracticeCanvas,
  // before the canvas and its transition exist. The search therefore waits for OnStart.
  void OnStart() override { sceneChange.FindObjects(); }

  SceneChange sceneChange;
};

// The praise is page 1 of a turner that sits on the praise itself, and page 0 is empty, so the
// text starts invisible. "Hit" is already true, which matches page 1, but the animator is
// disabled. Enabling it is all that is needed to fade the text in over 0.1 seconds.
Animator& AddPraise(Object& canvas) {
  Object& praise = Label(canvas, "WELL SHOT!", At(Center, {0, 190}, {700, 110}),
                         Title.Size(88).Tint(theme::Amber).Outlined())
                       .object;
  Animator& animator = AddPageTurner(praise, "Hit", {nullptr, praise}, 0.1F);
  animator.SetBool("Hit", true);
  animator.SetEnabled(false);
  return animator;
}

}  // namespace

void AddLegacyTutorialScreen(Manager& level, Tutorial& lesson) {
  Object& canvas = AddPracticeCanvas(
      "Drag <color=#FFBE30>up or down</color> until the arc is on the target, and let go.",
      Bind(Ref(level), &Manager::home));
  lesson.hand = AddDraggingHand(canvas);
  lesson.animator = AddPraise(canvas);
}

void AddBowRangeScreen(BowScript& bow) {
  Object& canvas =
      AddPracticeCanvas("<color=#FFBE30>Hold</color> to draw, drag to aim, and let go to shoot.",
                        Bind(Ref(NewObject("Way home").Add<WayHome>()), &WayHome::Leave));
  Object& sight = Node(canvas, "Sight");
  // One group covers both the reticle and the centre dot, so a single alpha fades the whole sight
  // while the hint and the Home button keep theirs.
  bow.reticleCanvas = sight.Add<FadingGroup>();
  bow.reticle = RectOf(Shape(sight, "Reticle", Sized(120, 120), Sprite::Rim(3)).object);
  const Sprite dot{.radius = Sprite::Round, .border = 1.5F, .borderColor = theme::Ink};
  bow.centerCircle = Shape(sight, "Centre", Sized(10, 10), dot, theme::Cream);
}

}  // namespace fern::content
