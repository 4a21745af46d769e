/*
 * Drives the sliding lists of the menu through real taps, drags and keys, and checks both what is
 * stored and where the cards come to rest. Most tests open the menu with MenuVisit, press their
 * way to the list and wait for the movement to end before they measure; x 640 is the resting place
 * of the card in front. The last test needs no menu and builds its own small panel on a bare
 * Stage.
 */
#include "game/menu/ScrollViewHandler_SnapRect.h"
#include "game/menu/SliderMenu.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/LevelSelection.h"
#include "support/MenuVisit.h"
#include "support/Stage.h"

namespace fern {
namespace {

std::string Animal() { return store::GetString(keys::Animal); }

TEST(CreatureCarousel, OpensOnTheChosenCreatureWhateverTheLevel) {
  // Set before the menu exists, so a level number left over from earlier play is already there
  // when the carousel picks its opening card.
  LevelSelection::Levelno = 17;
  MenuVisit menu(StoredValues{{"Animal", "Rhino"}, {"DinoFiresttime", 1}});
  menu.Press({"PLAY", "Hunting"});
  menu.game.Wait(2);
  EXPECT_EQ(Animal(), "Rhino");
  EXPECT_NEAR(UIManager::instace->modeSlelctionButtons[5]->Position().x, 640, 1);
}

TEST(CreatureCarousel, ACardChoosesOnlyOnceTheFingerHasLetGo) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting"});
  input::Push(events::TouchDown{1, {900, 620}});
  // Drags 460 units to the left in steps of 20, one step a frame, which brings the list from card
  // 0 to card 2. The finger then rests for a second, and the stored creature must still be the old
  // one.
  for (int x = 900; x >= 440; x -= 20) {
    menu.game.Frames();
    input::Push(events::TouchMove{1, {x, 620}});
  }
  menu.game.Wait(1);
  EXPECT_EQ(Animal(), "Zebra");
  input::Push(events::TouchUp{1, {440, 620}});
  menu.game.Wait(1);
  EXPECT_EQ(Animal(), "Bear");
  EXPECT_NEAR(UIManager::instace->modeSlelctionButtons[2]->Position().x, 640, 1);
  EXPECT_FLOAT_EQ(FindFirst<AnimalSelection>()->Complexity->FillAmount(), 0.9F);
}

TEST(CreatureCarousel, LeavingWhileItMovesKeepsTheTappedCreature) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting"});
  // The label and the stored name differ: the card tapped as T-Rex is stored as Stag.
  ASSERT_TRUE(menu.game.Tap("T-Rex"));
  menu.Press({"NEXT", "Back"});
  menu.game.Wait(1);
  EXPECT_EQ(Animal(), "Stag");
}

TEST(SliderMenu, StepsByButtonsAndKeysAndComesToRestOnASlide) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting", "FieldGuide"});
  const Ref<SliderMenu> slides = FindFirst<SliderMenu>();
  // Waits out the slide's movement, then checks that the number, the place and the enlarged scale
  // all agree on the same slide.
  const auto restsOn = [&](int slide) {
    menu.game.Wait(1.5);
    EXPECT_EQ(slides->ActiveSlide(), slide);
    EXPECT_NEAR(slides->Slides[slide]->Position().x, 640, 1);
    EXPECT_NEAR(slides->Slides[slide]->LocalScale().x, slides->Active.Scale.x, 0.01F);
  };
  EXPECT_FALSE(menu.Offers("Previous"));
  menu.Press({"Next", "Next"});
  restsOn(2);
  menu.Type(Key::Left);
  restsOn(1);
  slides->Show(7);
  restsOn(7);
  EXPECT_FALSE(menu.Offers("Next"));

  menu.Press({"Back"});
  // The guide was left on slide 7; opened again, it must follow the newly picked creature to slide
  // 4 instead.
  ASSERT_TRUE(menu.walker.PickCreature(4));
  menu.Press({"FieldGuide"});
  restsOn(4);
}

TEST(CreatureCarousel, TheFirstCardIsChosenOnASlowMachineToo) {
  MenuVisit menu;
  // Makes every frame cover four times the usual game time, as long frames would.
  time::SetScale(4);
  menu.Press({"PLAY", "Hunting"});
  EXPECT_TRUE(menu.Offers("FieldGuide"));
  EXPECT_FLOAT_EQ(FindFirst<AnimalSelection>()->Speed->FillAmount(), 0.9F);
}

TEST(CreatureCarousel, TheArrowsStepACardAtATimeToEitherEnd) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting"});
  EXPECT_FALSE(menu.Offers("PreviousCreature"));
  // Starting at card 0, CreatureCount - 1 taps reach the last card. One step back then rests on
  // index 6, the last but one.
  for (int i = 1; i < CreatureCount; ++i) ASSERT_TRUE(menu.game.Tap("NextCreature"));
  EXPECT_FALSE(menu.Offers("NextCreature"));
  menu.Press({"PreviousCreature"});
  menu.game.Wait(1);
  EXPECT_EQ(Animal(), "Elephant");
  EXPECT_NEAR(UIManager::instace->modeSlelctionButtons[6]->Position().x, 640, 1);
}

TEST(CreatureCarousel, AnEnlargedCopyCoversItsCardAndHoldsTheListUntilClosed) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting"});
  UIManager& manager = *UIManager::instace;
  Object& overlay = ui::Node(manager.AllScreens[UIManager::CreaturesPlace], "Overlay");
  // The parent is switched off before the copy is added, so ZoomDInoDetail has to switch on both
  // for ActiveInHierarchy to be true.
  overlay.SetActive(false);
  manager.zoomInScreen = ui::Node(overlay, "Copy").Add<Image>().object;
  Object& card = *manager.modeSlelctionButtons[0];

  manager.ZoomDInoDetail(0);
  EXPECT_TRUE(manager.zoomInScreen->ActiveInHierarchy());
  const Rect copy = ui::RectOf(manager.zoomInScreen).ScreenArea();
  EXPECT_LT(glm::distance(copy.min, ui::RectOf(card).ScreenArea().min), 1);
  EXPECT_LT(glm::distance(copy.max, ui::RectOf(card).ScreenArea().max), 1);
  EXPECT_FALSE(manager.MyScrollRect->Enabled());

  manager.crossBtnClicked();
  EXPECT_TRUE(manager.MyScrollRect->Enabled());
  // The card's own content stays hidden just after closing and returns within 0.6 seconds, while
  // the list may scroll again at once.
  EXPECT_FALSE(card.Child(0).ActiveSelf());
  menu.game.Wait(0.6);
  EXPECT_TRUE(card.Child(0).ActiveSelf());
}

TEST(SliderMenu, TheVerticalTypeStacksUpwardsAndStepsOnceForAHeldKey) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting", "FieldGuide"});
  SliderMenu& slides = *FindFirst<SliderMenu>();
  slides.ScrollType = SliderMenu::scrolltype::Vertical;
  slides.SlidesHorizontalAlign = SliderMenu::slideshorizontalalign::Center;
  slides.Active.Offset = 0;
  slides.UpAndDown = true;
  menu.game.Wait(0.2);
  slides.Show(2);
  menu.game.Wait(0.2);
  // The key is never released. Two seconds of holding must move from slide 2 to 3 and no further;
  // slide 4 then lies a third of the height above the middle, at 360 + 240 = 600.
  input::Push(events::KeyDown{Key::Up});
  menu.game.Wait(2);
  EXPECT_EQ(slides.ActiveSlide(), 3);
  EXPECT_LT(glm::distance(Vec2(slides.Slides[3]->Position()), Vec2(640, 360)), 1);
  EXPECT_NEAR(slides.Slides[4]->Position().y, 360 + 720 / 3, 1);
}

TEST(ModeSlider, EnlargesTheButtonAtTheFront) {
  Stage stage;
  Object& panel = ui::Node(ui::NewCanvas("Canvas"), "Modes");
  auto& bar = ui::Node(panel, "Bar").Add<Scrollbar>();
  Object& content = ui::Node(ui::Node(panel, "View"), "Content");
  auto& slider = panel.Add<ModeSelectionSliderController>();
  slider.ModePanel = panel;
  slider.HorizontalScrollRect = bar;
  for (Ref<Object>& button : slider.AllModesButton) button = ui::Node(content, "Mode");
  const Rectangle& badge = ui::RectOf(ui::Node(slider.AllModesButton[1], "Badge"));
  // The values sit on both sides of each border: 0.2 and 0.8 themselves still belong to the middle
  // button, 0.19 to the first and 0.81 to the last. The badge inside button 1 grows and shrinks
  // along with it.
  for (const auto& [value, front] : {std::pair{0.19F, 0}, {0.2F, 1}, {0.8F, 1}, {0.81F, 2}}) {
    bar.SetValue(value);
    stage.Frames();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ui::RectOf(slider.AllModesButton[i]).SizeDelta().x, i == front ? 422 : 323)
          << value;
    }
    EXPECT_EQ(badge.SizeDelta().x, front == 1 ? 91 : 61);
  }
}

}  // namespace
}  // namespace fern
