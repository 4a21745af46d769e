#include "content/scenes/AdTest.h"

#include "content/art/interface/Widgets.h"
#include "engine/scene/Scene.h"
#include "game/services/ads/AdmobAdTest.h"

namespace fern::content {
namespace {

constexpr float FirstRow = 100;
constexpr float RowPitch = 70;
constexpr float Spacing = 10;
constexpr std::string_view NextScene = "Load Next Scene";

constexpr std::string_view Labels[][3] = {
    {"Hide Banner", "Show Banner", "Destroy Banner"},
    {"Load Banner (Bottom)", "Load Banner (Top)", "Load Banner\n(MRect Center)"},
    {"Load Banner (Bottom)\nWith Offset (0, 100)", "Load Banner (Top)\nWith Offset (0, 100)",
     "Move to Top"},
    {"Load Banner\n(Custom Size)"},
    {"Load & Show\nInterstitial", "Load & Hide\nInterstitial", "Show Interstitial"},
    {"Disable Ad\n(Switch the Ads off)", "Enable Ad\n(Re-enable the Ads)", "Is Ad Enabled?"},
    {NextScene},
};

void AddAgent() {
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
  ui::Scrim(canvas, "Backdrop", Color(Vec3(theme::Panel), 1));
  ui::Label(canvas, std::string(scene::ActiveName()),
            ui::At(ui::TopLeft, {Spacing, -Spacing}, {screen::Size().x / 2, test.buttonHeight}),
            ui::Heading.Align(ui::Left));
  for (float y = test.topMargin + FirstRow; const auto& row : Labels) {
    for (int column = 0; column < 3 && !row[column].empty(); ++column) {
      const Vec2 corner(Spacing + column * (test.buttonWidth + Spacing), -y);
      Button& button =
          ui::Button(canvas, row[column], ui::Secondary,
                     ui::At(ui::TopLeft, corner, {test.buttonWidth, test.buttonHeight}));
      if (row[column] == NextScene) button.OnClick(test, &AdmobAdTest::LoadNextScene);
    }
    y += RowPitch;
  }
}

}  // namespace

std::vector<SceneDefinition> AdTestScenes() {
  const auto& names = AdmobAdTest::Scenes;
  return {{std::string(names[0]), [] { AddAgent(), AddScreen(); }},
          {std::string(names[1]), AddScreen},
          {std::string(names[2]), AddScreen}};
}

}  // namespace fern::content
