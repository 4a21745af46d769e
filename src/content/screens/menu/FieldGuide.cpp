// The enlarged creature cards, which can be leafed through.
#include "content/screens/menu/MenuPictures.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/menu/Presenters.h"
#include "game/menu/Choices.h"
#include "game/menu/SliderMenu.h"

namespace fern::content {
namespace {

using namespace ui;

const Vec2 PageSize{540, 540};

// In roster order, since AddPage reads the note and the name with the same index. Too many notes
// do not compile, but a missing one only leaves an empty text on the last page.
constexpr std::array<std::string_view, CreatureCount> Notes{
    "Quick on its feet, and quicker to turn on whoever missed it.",
    "A walking fortress with a club for a tail. Its small head hangs low.",
    "Two heads and one bad temper. Either of them counts as a head shot.",
    "The king of the valley. You will hear it long before you see it.",
    "Three horns and a shield of bone. Do not stand in front of it.",
    "A crested, sharp-beaked runner that never keeps still for long.",
    "Known by the twin crests on its skull, and by its long reach.",
    "Small, feathered and fierce, with a sickle on each foot.",
};

Object& AddPage(Object& content, int index) {
  const auto species = static_cast<art::Species>(index);
  Object& page =
      Shape(content, "Page", Around(BottomLeft, {}, PageSize), theme::Plate(24, 24)).object;
  Object& plate = AddShowcase(page, Stretch(14, 176, 14, 14), ColorOf(species)).object;
  Photo(plate, "Picture", Stretch(12), CreaturePicture(species, {640, 440}, true));
  Label(page, std::string(CreatureRoster[index].displayName), At(Bottom, {0, 108}, {480, 52}),
        Title.Tint(theme::Amber));
  Label(page, std::string(Notes[index]), At(Bottom, {0, 24}, {460, 80}), Body);
  return page;
}

// The slides beside the active one and the active one itself share everything but scale, colour
// and sibling index. The negative offset is the same for both.
SliderMenu::Looks LooksOf(float scale, Color color, int siblingIndex) {
  return {.Offset = -24,
          .ScaleAnimation = true,
          .Scale = Vec2(scale),
          .ScaleTransition = 0.2F,
          .Rotation = {},
          .Color = color,
          .SiblingIndex = siblingIndex};
}

void AddStepButtons(const MenuRoot& menu, SliderMenu& slides) {
  slides.PreviousButtonImage = slides.NextButtonImage = theme::Raised();
  slides.PreviousButtonMargin = slides.NextButtonMargin = {.right = 32, .left = 32};
  slides.PreviousButtonHorizontalAlign = SliderMenu::previousbuttonhorizontalalign::Left;
  slides.NextButtonHorizontalAlign = SliderMenu::nextbuttonhorizontalalign::Right;
  slides.PreviousButtonVerticalAlign = slides.NextButtonVerticalAlign =
      SliderMenu::slidesverticalalign::Middle;
  slides.ButtonTransition = slides.ArrowTransition = 0.2F;
  slides.ScrollWithArrow = slides.LeftAndRight = slides.HorizontalArrowStepByStep = true;
  // Has to exist before the two buttons, which are placed under it.
  slides.ScrollButtons = Node(slides.object, "ScrollButtons");
  Clicking(menu, IconButton(slides.ScrollButtons, "Previous", icons::Back, Sized(92, 92), Primary))
      .OnClick(slides, &SliderMenu::PreviousButton);
  Clicking(menu, IconButton(slides.ScrollButtons, "Next", icons::Forward, Sized(92, 92), Primary))
      .OnClick(slides, &SliderMenu::NextButton);
}

void AddFronds(Object& backdrop) {
  // The fronds on the right mirror those on the left. For side -1 the first one stands 60 in from
  // the left edge with an x scale of 1; for side 1 it stands at -60 from the right edge with an x
  // scale of -1. The third number is the size of the square.
  for (const float side : {-1.0F, 1.0F}) {
    for (const Vec3& frond : {Vec3(60, 300, 760), Vec3(250, 130, 520)}) {
      const Placement place =
          Around(side < 0 ? BottomLeft : BottomRight, {-side * frond.x, frond.y}, Vec2(frond.z));
      Shape(backdrop, "Frond", place, Frond(), Rgb(0x78B8A0, 0.22F))
          .object.SetLocalScale({-side, 1, 1});
    }
  }
}

SliderMenu& AddSlides(const MenuRoot& menu, Object& canvas) {
  auto& slides = canvas.Add<SliderMenu>();
  auto& view = Scrim(canvas, "Pages", Rgb(0x24504A)).Add<ScrollView>();
  view.object.Get<Image>()->sprite.bottom = {0.25F, 0.3F, 0.32F, 1};
  AddFronds(view.object);
  view.content = RectOf(Node(view.object, "Content", At(BottomLeft, {}, {})));
  // Without inertia no leftover glide works against the magnet that pulls a page into place.
  view.inertia = false;
  slides.SliderMenuCanvas = canvas.Get<Canvas>();
  slides.ScrollObject = view.object;
  slides.SlidesContent = view.content->object;
  slides.HorizontalScrollbar = Node(canvas, "Horizontal").Add<fern::Scrollbar>();
  slides.VerticalScrollbar = Node(canvas, "Vertical").Add<fern::Scrollbar>();
  // Slide i has to be creature i, because the bookmarks call Show with the creature's index.
  for (int i = 0; i < CreatureCount; ++i)
    slides.Slides.emplace_back(AddPage(view.content->object, i));
  slides.SlidesInView = 3;
  slides.DefaultOffset = slides.SliderMagnet = true;
  slides.MagnetTransition = 0.12F;
  slides.SlideSize = PageSize;
  slides.SlideMargin = {.right = 10, .left = 10};
  slides.SlidesVerticalAlign = SliderMenu::slidesverticalalign::Middle;
  slides.Previous = slides.Next = LooksOf(0.78F, theme::Panel, 0);
  // The active page grows from 540 to about 605, while its neighbours shrink to about 421. It also
  // takes the last sibling index among the pages, so that it is drawn over those beside it.
  slides.Active = LooksOf(1.12F, theme::Card, CreatureCount - 1);
  AddStepButtons(menu, slides);
  return slides;
}

}  // namespace

void AddFieldGuide(const MenuRoot& menu) {
  Object& guide = NewObject("ZoomDinoSlides");
  // Inactive before anything is put into it, so the guide stays closed while it is being built.
  guide.SetActive(false);
  // The rules show child i for card i, which here opens the guide at that page.
  std::vector<Ref<Object>> bookmarks;
  for (int i = 0; i < CreatureCount; ++i) bookmarks.emplace_back(guide.AddChild("Bookmark"));
  // No bookmark has the index -1, so this hides them all.
  choices::ShowOne(bookmarks, -1);
  const Ref<SliderMenu> slides = AddSlides(menu, NewCanvas("FieldGuide", 1, guide));
  for (int i = 0; i < CreatureCount; ++i) {
    // Turns the showing of a bookmark into a jump to its page. Hiding one does nothing, so
    // clearing the bookmarks leaves the slides where they are.
    bookmarks[i]->Add<WhenShown>([slides, i](bool shown) {
      if (shown) slides->Show(i);
    });
  }

  // The order 2 puts the title and the back button above the pages, whose canvas has the order 1
  // and a scrim of its own.
  Object& top = NewCanvas("FieldGuideTop", 2, guide);
  AddScreenTitle(top, "FIELD GUIDE");
  fern::Button& back = Clicking(menu, AddBackButton(top));
  // The bookmarks are cleared before the guide closes. One left on would be shown again along with
  // the guide, and would ask for its old page beside the one just picked.
  back.OnClick([bookmarks] { choices::ShowOne(bookmarks, -1); })
      .OnClick(guide, &Object::SetActive, false);
  menu.ui.modeSelectionCrossBtns.emplace_back(back.object);
  menu.ui.ZoomDinoSlides = guide;
}

}  // namespace fern::content
