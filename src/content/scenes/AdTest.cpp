/*
 * Defines three scenes that show the same screen of ad buttons, laid out in a grid from the table
 * of labels. The first scene also creates the agent that listens for ads, which is kept when
 * another scene loads. The screen's AdmobAdTest component is made before the buttons, since one of
 * them calls it.
 */
#include "content/scenes/AdTest.h"

#include "content/art/interface/Widgets.h"
#include "engine/scene/Scene.h"
#include "game/services/ads/AdmobAdTest.h"

namespace fern::content {
namespace {

// Below the banner and the toasts at the top, four to a row, with room for two lines in each.
constexpr float FirstRow = 180;
// The 17 labels fill four rows and begin a fifth, which ends 180 + 4 * 82 + 72 = 580 down the
// screen.
constexpr int Columns = 4;
constexpr float ButtonHeight = 72;
constexpr float Spacing = 10;
constexpr float LabelSize = 21;
// Named because AddScreen finds the button to connect by comparing labels with it.
constexpr std::string_view NextScene = "Load Next Scene";

constexpr std::string_view Labels[] = {
    "Hide Banner",
    "Show Banner",
    "Destroy Banner",
    "Move to Top",
    "Load Banner (Bottom)",
    "Load Banner (Top)",
    "Load Banner\n(MRect Center)",
    "Load Banner\n(Custom Size)",
    "Load Banner (Bottom)\nWith Offset (0, 100)",
    "Load Banner (Top)\nWith Offset (0, 100)",
    "Load & Show\nInterstitial",
    "Load & Hide\nInterstitial",
    "Show Interstitial",
    "Disable Ad\n(Switch the Ads off)",
    "Enable Ad\n(Re-enable the Ads)",
    "Is Ad Enabled?",
    NextScene,
};

void AddAgent() {
  // The agent outlives its scene, so coming back to the first scene would otherwise add a second
  // one.
  if (Find("AdmobAdAgent")) return;
  Object& agent = NewObject("AdmobAdAgent");
  agent.Add<AdmobAdListener>();
  KeepAcrossLoads(agent);
}

void AddScreen() {
  Object& canvas = ui::NewCanvas("AdTest");
  // This screen is laid out in pixels.
  canvas.Get<Canvas>()->referenceResolution = screen::Size();
  auto& test = canvas.Add<AdmobAdTest>();
  // The panel's colour with its alpha replaced by 1, so that the backdrop is opaque.
  ui::Scrim(canvas, "Backdrop", Color(Vec3(theme::Panel), 1));
  ui::Label(canvas, std::string(scene::ActiveName()),
            ui::At(ui::TopLeft, {Spacing, -Spacing}, {screen::Size().x / 2, test.buttonHeight}),
            ui::Heading.Align(ui::Left));
  // Four columns have five gaps, counting both margins: a screen 1080 wide gives (1080 - 50) / 4 =
  // 257.5.
  const float width = (screen::Size().x - (Columns + 1) * Spacing) / Columns;
  for (int i = 0; const std::string_view label : Labels) {
    const int row = i / Columns;
    // y is negative going down from the top. At that width, label 5 is in row 1, column 1, at
    // (277.5, -262).
    const Vec2 corner(Spacing + i % Columns * (width + Spacing),
                      -FirstRow - row * (ButtonHeight + Spacing));
    Button& button = ui::Button(canvas, label, ui::Secondary,
                                ui::At(ui::TopLeft, corner, {width, ButtonHeight}));
    // One size for all, rather than each shrunk to its own fit.
    for (const auto& text : button.object.GetAllInChildren<Text>()) text->size = LabelSize;
    if (label == NextScene) button.OnClick(test, &AdmobAdTest::LoadNextScene);
    ++i;
  }
}

}  // namespace

std::vector<SceneDefinition> AdTestScenes() {
  // The names come from the component, which must list at least three.
  const auto& names = AdmobAdTest::Scenes;
  return {{std::string(names[0]), [] { AddAgent(), AddScreen(); }},
          {std::string(names[1]), AddScreen},
          {std::string(names[2]), AddScreen}};
}

}  // namespace fern::content
