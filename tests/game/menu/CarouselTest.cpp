#include "game/menu/SliderMenu.h"
#include "game/selection/AnimalSelection.h"
#include "game/selection/LevelSelection.h"
#include "support/MenuVisit.h"

namespace fern {
namespace {

std::string Animal() { return store::GetString(keys::Animal); }

TEST(CreatureCarousel, OpensOnTheChosenCreatureWhateverTheLevel) {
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
  ASSERT_TRUE(menu.game.Tap("T-Rex"));
  menu.Press({"NEXT", "Back"});
  menu.game.Wait(1);
  EXPECT_EQ(Animal(), "Stag");
}

TEST(SliderMenu, StepsByButtonsAndKeysAndComesToRestOnASlide) {
  MenuVisit menu;
  menu.Press({"PLAY", "Hunting", "FieldGuide"});
  const Ref<SliderMenu> slides = FindFirst<SliderMenu>();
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
  ASSERT_TRUE(menu.walker.PickCreature(4));
  menu.Press({"FieldGuide"});
  restsOn(4);
}

}  // namespace
}  // namespace fern
