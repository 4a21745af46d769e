#pragma once

#include <optional>
#include <vector>

#include "engine/input/Key.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace fern {

// Lays slides out along one axis and styles them by whether they lie before, at or after the scroll
// position. It rewrites its canvas's scaler, so it needs a canvas of its own.
//
// Every transition is the share of the remaining way that is covered in one frame.
class SliderMenu : public Component {
 public:
  enum class scrolltype { Horizontal, Vertical };
  enum class slidesverticalalign { Top, Middle, Bottom };
  enum class slideshorizontalalign { Left, Center, Right };
  using previousbuttonhorizontalalign = slideshorizontalalign;
  using previousbuttonverticalalign = slidesverticalalign;
  using nextbuttonhorizontalalign = slideshorizontalalign;
  using nextbuttonverticalalign = slidesverticalalign;

  struct Margin {
    float top = 0, right = 0, bottom = 0, left = 0;
  };

  // How the slides of one role look. What is not animated is set at once.
  struct Looks {
    bool PositionAnimation = false;
    // Across the scroll axis.
    float Offset = 0;
    float OffsetTransition = 0.1F;
    bool ScaleAnimation = false;
    Vec2 Scale{1};
    float ScaleTransition = 0.1F;
    bool RotateAnimation = false;
    Vec3 Rotation{1};
    float RotationTransition = 0.1F;
    bool ColorAnimation = false;
    fern::Color Color{1};
    float ColorTransition = 0.1F;
    bool BlurAnimation = false;
    int SiblingIndex = 0;
  };

  // Nothing moves while this is clear.
  static inline bool animatable = false;

  Ref<Canvas> SliderMenuCanvas;
  Ref<Object> ScrollObject;
  Ref<Object> SlidesContent;
  std::vector<Ref<Object>> Slides;
  Ref<Scrollbar> HorizontalScrollbar, VerticalScrollbar;
  // Holds the buttons "Previous" and "Next".
  Ref<Object> ScrollButtons;

  scrolltype ScrollType = scrolltype::Horizontal;
  bool ShowHorizontalScrollbar = false;
  bool ShowVerticalScrollbar = false;
  slidesverticalalign SlidesVerticalAlign = slidesverticalalign::Top;
  slideshorizontalalign SlidesHorizontalAlign = slideshorizontalalign::Left;
  int SlidesInView = 0;
  // Keeps the active slide in the middle of the view, rather than at place `ActiveSlideOffset`,
  // which counts from 1.
  bool DefaultOffset = false;
  int ActiveSlideOffset = 0;
  Vec2 SlideSize;
  Margin SlideMargin;
  Looks Previous, Active, Next;
  // An image's defocus in each role, for the looks with `BlurAnimation`.
  float PreviousBlurMaterial = 0, ActiveBlurMaterial = 0, NextBlurMaterial = 0;

  bool SliderMagnet = false;
  float MagnetTransition = 0;

  bool ScrollWithArrow = false;
  bool LeftAndRight = false;
  bool UpAndDown = false;
  bool HorizontalArrowStepByStep = false;
  bool VerticalArrowStepByStep = false;
  float ArrowTransition = 0.1F;

  bool ScrollWithButtons = true;
  Sprite PreviousButtonImage, NextButtonImage;
  previousbuttonhorizontalalign PreviousButtonHorizontalAlign{};
  previousbuttonverticalalign PreviousButtonVerticalAlign{};
  nextbuttonhorizontalalign NextButtonHorizontalAlign{};
  nextbuttonverticalalign NextButtonVerticalAlign{};
  Margin PreviousButtonMargin, NextButtonMargin;
  float ButtonTransition = 0;

  void NextButton() { StepBy(ScrollStep()); }
  void PreviousButton() { StepBy(-ScrollStep()); }
  // Jumps to a slide.
  void Show(int slide);
  // Empty with fewer than two slides.
  std::optional<int> ActiveSlide() const;

  void OnLateFrame() override;

 private:
  // 0 for x and 1 for y.
  int Along() const { return ScrollType == scrolltype::Horizontal ? 0 : 1; }
  Scrollbar& Bar() const { return Along() == 0 ? *HorizontalScrollbar : *VerticalScrollbar; }
  float ScrollStep() const { return 1 / static_cast<float>(std::ssize(Slides) - 1); }
  Vec2 Pitch() const;
  float CrossPosition() const;

  void SetUpView();
  void LayOut(int active);
  void PlaceSlide(int index, const Looks& looks);
  void StepBy(float distance);
  void EaseStep(float transition);
  void FollowArrows(Key previous, Key next, bool stepByStep);
  void ShowButtons();
  void PlaceButton(Object& button, slideshorizontalalign horizontal, slidesverticalalign vertical,
                   const Margin& margin) const;

  // Where a step is heading.
  float k = 0;
  bool ButtonClicked = false;
  Ref<Object> PreviousButtonObject, NextButtonObject;
  bool PreviousButtonActive = true;
  bool NextButtonActive = true;
};

}  // namespace fern
