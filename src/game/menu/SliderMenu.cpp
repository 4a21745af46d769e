/*
 * Lays out a row or column of slides, styles them by their place before, at or after the active
 * one, and moves between them. The scroll bar's value is the shared state: the active slide is
 * worked out from it, and the magnet, arrow keys and buttons all work by changing it. Each late
 * frame first sets up the view, then lays out the slides, then handles steps. That order matters,
 * since the layout also decides which buttons can be pressed.
 */
#include "game/menu/SliderMenu.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace fern {
namespace {

// The transition is the share of the remaining gap covered per call: at 0.1, a value going from 0
// to 10 passes 1, then 1.9.
template <class T>
T Eased(bool animated, T current, T target, float transition) {
  return animated ? Lerp(current, target, transition) : target;
}

// -1 at the left or bottom, 0 in the middle, 1 at the right or top.
float Side(SliderMenu::slideshorizontalalign align) { return static_cast<float>(align) - 1; }
float Side(SliderMenu::slidesverticalalign align) { return 1 - static_cast<float>(align); }

// From the middle of a space that leaves `room` on either side, keeping that side's margin.
float Inset(float side, float room, float lowMargin, float highMargin) {
  const float margin = side < 0 ? lowMargin : highMargin;
  // With a room of 100 and a margin of 20, the left side gives -80. A margin as large as the room
  // leaves the item in the middle, never past it.
  return side * (room - std::min(std::max(margin, 0.0F), room));
}

void Style(Object& slide, const SliderMenu::Looks& looks, float blur) {
  const Vec2 scale =
      Eased(looks.ScaleAnimation, Vec2(slide.LocalScale()), looks.Scale, looks.ScaleTransition);
  slide.SetLocalScale({scale, 1});
  slide.SetLocalRotation(Euler(Eased(looks.RotateAnimation, slide.LocalEulerAngles(),
                                     looks.Rotation, looks.RotationTransition)));
  if (const auto image = slide.Get<Image>()) {
    image->color = Eased(looks.ColorAnimation, image->color, looks.Color, looks.ColorTransition);
    // Blur switches at once, unlike the eased colour.
    image->defocus = looks.BlurAnimation ? blur : 0;
  }
  slide.SetSiblingIndex(looks.SiblingIndex);
}

void Dress(Object& button, const Sprite& picture, bool interactable) {
  button.Get<Image>()->sprite = picture;
  button.Get<Button>()->interactable = interactable;
}

}  // namespace

void SliderMenu::OnLateFrame() {
  if (!animatable) return;
  SetUpView();
  if (const std::optional<int> active = ActiveSlide()) {
    LayOut(*active);
    // The magnet lets go while a pointer is down, or it would pull against the player's drag.
    if (SliderMagnet && !input::PointerHeld()) {
      Bar().SetValue(Lerp(Bar().Value(), ScrollStep() * *active, MagnetTransition));
    }
  }
  if (ScrollWithArrow && LeftAndRight)
    FollowArrows(Key::Left, Key::Right, HorizontalArrowStepByStep);
  if (ScrollWithArrow && UpAndDown) {
    // On a vertical slider these keys always move one step per press, whatever the setting says.
    FollowArrows(Key::Down, Key::Up, VerticalArrowStepByStep || Along() == 1);
  }
  ScrollButtons->SetActive(ScrollWithButtons);
  if (!ScrollWithButtons) return;
  EaseStep(ButtonTransition);
  ShowButtons();
}

Vec2 SliderMenu::Pitch() const {
  return SlideSize +
         Vec2(SlideMargin.left + SlideMargin.right, SlideMargin.top + SlideMargin.bottom);
}

void SliderMenu::SetUpView() {
  const int along = Along();
  SliderMenuCanvas->match = along;
  // The reference size spans exactly the slides in view: a pitch of 330 with three in view gives
  // 990.
  SliderMenuCanvas->referenceResolution[along] = Pitch()[along] * SlidesInView;

  ScrollView& view = *ScrollObject->Get<ScrollView>();
  view.horizontal = along == 0;
  view.vertical = along == 1;
  (along == 0 ? view.horizontalScrollbar : view.verticalScrollbar) = Bar();
  HorizontalScrollbar->object.SetActive(view.horizontal && ShowHorizontalScrollbar);
  VerticalScrollbar->object.SetActive(view.vertical && ShowVerticalScrollbar);

  Vec2 contentSize = Pitch();
  // The extra places let the first and last slides reach the active position. Five slides with
  // three in view make seven pitches, which leaves four to scroll, one for each step between
  // slides.
  contentSize[along] *= static_cast<float>(std::ssize(Slides) + SlidesInView - 1);
  ui::RectOf(SlidesContent).SetSizeDelta(contentSize);
  for (const Ref<Object>& slide : Slides) ui::RectOf(slide).SetSizeDelta(SlideSize);
}

// A position on the edge between two slides belongs to the lower one.
std::optional<int> SliderMenu::ActiveSlide() const {
  // With no slide or just one there is no step to measure by, so layout and magnet are both
  // skipped.
  if (Slides.size() < 2) return std::nullopt;
  // With a step of 0.25, a value of 0.4 passes the edges at 0.125 and 0.375 but not 0.625, so
  // slide 2 is active.
  int slide = 0;
  while (Bar().Value() > ScrollStep() * (slide + 0.5F)) ++slide;
  return slide;
}

void SliderMenu::LayOut(int active) {
  for (int i = 0; i < std::ssize(Slides); ++i) {
    const Looks& looks = i < active ? Previous : i == active ? Active : Next;
    PlaceSlide(i, looks);
    Style(*Slides[i], looks,
          i < active    ? PreviousBlurMaterial
          : i == active ? ActiveBlurMaterial
                        : NextBlurMaterial);
  }
  // ShowButtons reads these later in the same frame, so the button at either end is disabled as
  // soon as that end is reached.
  PreviousButtonActive = active != 0;
  NextButtonActive = active != std::ssize(Slides) - 1;
}

void SliderMenu::PlaceSlide(int index, const Looks& looks) {
  const int along = Along();
  const int across = 1 - along;
  // Empty places ahead of the first slide: three in view give one, so the active slide sits in the
  // middle. ActiveSlideOffset counts from 1.
  const int slidesBefore = DefaultOffset ? (SlidesInView - 1) / 2 : ActiveSlideOffset - 1;
  const float firstMargin = along == 0 ? SlideMargin.left : SlideMargin.bottom;
  Vec3 position(Vec2(Slides[index]->LocalPosition()), 10);
  // With a margin of 10, a size of 300, a pitch of 330 and one empty place, slide 0 is centred at
  // 490. This axis is set directly; the other one eases.
  position[along] = firstMargin + SlideSize[along] / 2 + Pitch()[along] * (index + slidesBefore);
  position[across] = Eased(looks.PositionAnimation, position[across],
                           CrossPosition() + looks.Offset, looks.OffsetTransition);
  Slides[index]->SetLocalPosition(position);
}

// Every role is aligned as if it had the active slide's size.
float SliderMenu::CrossPosition() const {
  const int across = 1 - Along();
  const float side = across == 0 ? Side(SlidesHorizontalAlign) : Side(SlidesVerticalAlign);
  const Vec2 margin = side < 0 ? Vec2(SlideMargin.left, SlideMargin.bottom)
                               : Vec2(SlideMargin.right, SlideMargin.top);
  const Vec2 middle = SliderMenuCanvas->Size() / 2.0F;
  // On a canvas 600 high, an active slide of 200 with a top margin of 20 is centred at 300 + (300
  // - 100 - 20) = 480, so its top edge lies at 580. When centred, margins do not count.
  return (middle + side * (middle - Active.Scale * SlideSize / 2.0F - margin))[across];
}

void SliderMenu::Show(int slide) {
  // A step still under way would otherwise drag the bar back to its own target.
  ButtonClicked = false;
  Bar().SetValue(ScrollStep() * slide);
}

void SliderMenu::StepBy(float distance) {
  // The target is taken from where the bar is now and kept within its range; EaseStep does the
  // moving. Repeated calls therefore aim further on as the bar advances.
  k = Clamp01(Bar().Value() + distance);
  ButtonClicked = true;
}

// A finger on the screen takes over from a step.
void SliderMenu::EaseStep(float transition) {
  if (input::PointerHeld()) ButtonClicked = false;
  if (!ButtonClicked) return;
  // With the magnet on, the step hands over within a quarter of a slide: at a step of 0.25, closer
  // than 0.0625.
  Bar().SetValue(Lerp(Bar().Value(), k, transition));
  // A step that began between two slides ends between two; the magnet finishes it.
  if (SliderMagnet && std::abs(Bar().Value() - k) < ScrollStep() / 4) ButtonClicked = false;
}

void SliderMenu::FollowArrows(Key previous, Key next, bool stepByStep) {
  // Step by step asks once per press; otherwise a held key asks again every frame and the slider
  // keeps running.
  const auto asked = stepByStep ? input::Pressed : input::Held;
  if (asked(previous)) PreviousButton();
  if (asked(next)) NextButton();
  EaseStep(ArrowTransition);
}

void SliderMenu::ShowButtons() {
  // ScrollButtons needs children with exactly these names, as both results are dereferenced below.
  PreviousButtonObject = ScrollButtons->FindChild("Previous");
  NextButtonObject = ScrollButtons->FindChild("Next");
  Dress(*PreviousButtonObject, PreviousButtonImage, PreviousButtonActive);
  Dress(*NextButtonObject, NextButtonImage, NextButtonActive);
  PlaceButton(*PreviousButtonObject, PreviousButtonHorizontalAlign, PreviousButtonVerticalAlign,
              PreviousButtonMargin);
  PlaceButton(*NextButtonObject, NextButtonHorizontalAlign, NextButtonVerticalAlign,
              NextButtonMargin);
}

void SliderMenu::PlaceButton(Object& button, slideshorizontalalign horizontal,
                             slidesverticalalign vertical, const Margin& margin) const {
  // Half of what the button leaves free: 1000 wide less 100 gives 450. A right margin of 30 then
  // puts its centre at 420 and its edge 30 short of the canvas edge.
  const Vec2 room = (SliderMenuCanvas->Size() - ui::RectOf(button).Size()) / 2.0F;
  button.SetLocalPosition({Inset(Side(horizontal), room.x, margin.left, margin.right),
                           Inset(Side(vertical), room.y, margin.bottom, margin.top), 0});
}

}  // namespace fern
