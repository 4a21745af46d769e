#include "engine/ui/Ui.h"
#include "game/menu/Decorations.h"
#include "game/menu/LoadingScreens.h"
#include "support/Stage.h"

namespace fern {
namespace {

template <class T, class SetUp>
T& AddTo(Object& object, SetUp setUp) {
  Build([&] { setUp(object.Add<T>()); });
  return *object.Get<T>();
}

TEST(UnlockSplash, HidesThreeSecondsAfterItsFirstShowingAndLiftsTheMask) {
  Stage stage;
  auto& mask = NewObject("Button").Add<Mask>();
  Object& shine = mask.object.AddChild("Shine", {-50, 0, 0}).Add<UnlockSplash>().object;
  stage.Pass(2);
  EXPECT_NEAR(shine.LocalPosition().x, 750, 10);
  shine.SetActive(false);
  shine.SetActive(true);
  stage.Pass(1.1);
  EXPECT_FALSE(shine.ActiveSelf());
  EXPECT_FALSE(mask.Enabled());
  EXPECT_EQ(shine.LocalPosition().x, -50);
}

TEST(TextTyper, TypesWholeCharactersAfterWhatIsThere) {
  Stage stage;
  auto& text = NewObject("Text").Add<Text>("> ");
  AddTo<TextTyper>(text.object, [&](TextTyper& typer) {
    typer.textComp = text;
    typer.message = "Åh!";
  });
  stage.Pass(0.7);
  EXPECT_EQ(text.text, "> Åh");
  stage.Pass(5);
  EXPECT_EQ(text.text, "> Åh!");
}

TEST(LoadingPanel, GoesOnToTheMenuOnceItsBarPassesNineTenths) {
  const auto build = [] {
    Object& screen = ui::Node(ui::NewCanvas("Canvas"), "Loading");
    screen.Add<LoadingPanel>().LoadSlider = screen.Add<Slider>();
  };
  Stage stage({.buildList = {{"StartUp", build}, {"Menu", [] {}}}});
  stage.Pass(4.4);
  EXPECT_EQ(scene::ActiveIndex(), 0);
  stage.Pass(0.3);
  EXPECT_EQ(scene::ActiveIndex(), 1);
}

}  // namespace
}  // namespace fern
