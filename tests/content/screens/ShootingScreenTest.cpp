#include "content/screens/play/ShootingScreen.h"
#include "engine/animation/Animator.h"
#include "support/Stage.h"

namespace fern {
namespace {

// Every control can be touched, and nothing that matters lies off the screen or under the ad.
void ExpectUsable(const content::ShootingScreen& screen, Object& panel, Vec2 adSize) {
  const Rect ad =
      ui::RectOf(ui::Node(screen.extras, "Ad", ui::At(ui::TopLeft, {8, -8}, adSize))).ScreenArea();
  auto expectClear = [&](Object& part) {
    const Rect area = ui::RectOf(part).ScreenArea();
    // Within gives the overlap of two areas: it must be empty with the ad, and equal to the whole
    // part with the screen.
    EXPECT_TRUE(area.Within(ad).IsEmpty()) << part.Path();
    EXPECT_EQ(area.Within({{}, screen::Size()}), area) << part.Path();
  };
  for (const Ref<Text>& text : panel.GetAllInChildren<Text>()) expectClear(text->object);
  for (const Ref<Control>& control : panel.GetAllInChildren<Control>()) {
    // The look pad is exempt here, and a disabled control need not be reachable.
    if (!control->Enabled() || control == screen.controls.lookPad) continue;
    EXPECT_TRUE(ui::TapPoint(*control)) << control->object.Path();
    expectClear(control->object);
  }
}

TEST(ShootingScreen, EveryPanelIsUsableBesideItsAdFromFourByThreeToUltrawide) {
  for (const glm::ivec2& size : {glm::ivec2{1024, 768}, {1280, 720}, {2560, 1080}}) {
    Stage stage({.screenSize = size});
    const content::ShootingScreen screen = content::AddShootingScreen();
    const content::LevelDialogs& d = screen.dialogs;
    ExpectUsable(screen, screen.canvas->object, {320, 50});
    for (const Ref<Object>& panel : {content::AddControlsTutorial(screen).root, screen.mp5Skin.root,
                                     d.pause.root, d.complete.root, d.gameOver.root, d.adFree.root,
                                     d.adFreeStarted.root, d.noAd.root, d.loading.root}) {
      panel->SetActive(true);
      // Gives the panel time to finish appearing before its parts are measured.
      stage.Pass(0.3);
      ExpectUsable(screen, *panel, {300, 250});
      // An open panel must cover the look pad, so that touches on the dialog do not turn the view.
      EXPECT_FALSE(ui::TapPoint(*screen.controls.lookPad)) << panel->name;
      panel->SetActive(false);
    }
  }
}

TEST(ShootingScreen, AHitPopsUpAndGoesAwayEveryTime) {
  Stage stage;
  Object& slot = content::AddHitSlots(ui::NewCanvas("Canvas")).scores->Child(0);
  slot.SetActive(true);
  slot.Get<Text>()->text = "+40";
  // The second round shows that switching the text and animator on again replays the pop-up from
  // its start, after the first round has switched the text off.
  for (int hit = 0; hit < 2; ++hit) {
    slot.Get<Text>()->SetEnabled(true);
    slot.Get<Animator>()->SetEnabled(true);
    stage.Pass(0.3);
    EXPECT_EQ(ui::VisibleTexts().size(), 1);
    stage.Pass(1);
    EXPECT_FALSE(slot.Get<Text>()->Enabled());
  }
}

}  // namespace
}  // namespace fern
