/*
 * Builds the first scene: the app's services, then a loading screen with fronds, a logo, a fact
 * panel, a progress bar and a continue button. The Loading component receives the bar and the
 * button, and the button's click goes back to it.
 */
#include "content/scenes/StartUp.h"

#include "content/art/interface/Widgets.h"
#include "content/scenes/Services.h"
#include "content/screens/menu/MenuPictures.h"
#include "game/menu/LoadingScreens.h"
#include "game/shared/Scenes.h"

namespace fern::content {
namespace {

using namespace ui;

// Draws each frond twice, mirrored. The second one stands 250 in from the left corner with a lean
// of -22, and 250 in from the right corner with a lean of 22.
void AddUndergrowth(Object& screen) {
  // Across, up, size and lean.
  const Vec4 fronds[] = {{90, 230, 620, 8}, {250, 90, 440, -22}, {-10, 470, 420, -30}};
  for (const float side : {1.0F, -1.0F}) {
    for (const Vec4& frond : fronds) {
      const Placement place =
          Around(side > 0 ? BottomLeft : BottomRight, {side * frond.x, frond.y}, Vec2(frond.z));
      Object& leaf = Shape(screen, "Frond", place, Frond(), {0.2F, 0.42F, 0.5F, 0.55F}).object;
      // A scale of -1 across flips the picture itself; position and lean are mirrored separately.
      leaf.SetLocalScale({side, 1, 1});
      leaf.SetLocalRotation(Euler(0, 0, side * frond.w));
    }
  }
}

void AddFact(Object& screen) {
  Object& panel = Panel(screen, "Fact", At(Center, {0, -110}, {720, 170}));
  panel.Add<LoadingTextManager>().tiptxt = Label(panel, "", Stretch(32, 14, 32, 14), Body);
}

void BuildStartUp() {
  AddServices();
  Object& screen = Scrim(NewCanvas("Canvas"), "LoadingScreen", Rgb(0x2C6458));
  screen.Get<Image>()->sprite.bottom = {0.18F, 0.24F, 0.28F, 1};
  Shape(screen, "Glow", At(Center, {0, 150}, {520, 260}), theme::Glow(300), Rgb(0xFFE08A, 0.22F));
  AddUndergrowth(screen);
  AddLogo(screen, Center, {0, 112});
  AddFact(screen);

  auto& loading = screen.Add<Loading>();
  loading.Speed = 0.5F;
  loading.loadingImage =
      Gauge(screen, "Progress", At(Center, {0, -266}, {520, 28}), 1, theme::Amber);
  loading.loadingImage->SetValue(0);
  // Occupies the same spot as the progress bar, so it starts out inactive below.
  loading.NextButton =
      ui::Button(screen, "CONTINUE", Primary, At(Center, {0, -266}, {380, 84}), icons::Play)
          .OnClick(loading, &Loading::OnNextLevelClicked)
          .object;
  loading.NextButton->Add<Pulse>(0.02F);
  loading.NextButton->SetActive(false);
}

}  // namespace

// Gives no prepare function, unlike the menu's definition.
SceneDefinition StartUpScene() { return {std::string(scenes::StartUp), BuildStartUp}; }

}  // namespace fern::content
