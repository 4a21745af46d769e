/*
 * Builds the older loop's menu: a backdrop, a fixed camera, music and a MainMenuTD that gets its
 * data and character position before the screen is made from it and the cards. Prepare asks for
 * the backdrop and the three archer outfits.
 */
#include "content/art/places/Places.h"
#include "content/scenes/Legacy.h"
#include "content/screens/legacy/LegacyScreens.h"
#include "content/screens/menu/Presenters.h"
#include "content/sounds/LevelSounds.h"
#include "content/templates/Archer.h"
#include "engine/render/Camera.h"
#include "game/archery/legacy/MainMenuTD.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

// The cards follow the order of the scenes after the menu in LegacyBuildList. The levels rely on
// it too: level 1 sets its next button to 1, which is "Level 2" here, and level 2 sets 2, the bow
// range.
const LevelCard Cards[] = {{"Level 1", "Goblins at the gate", icons::Tower},
                           {"Level 2", "The ford", icons::Shield},
                           {"Bow range", "Take the bow yourself", icons::Bullseye}};

void Build() {
  places::MenuBackdrop().Build();
  Object& eye = NewObject("Main Camera", {0, 1.5F, -5.6F}, Euler(2.5F, 0, 0));
  eye.tag = tags::MainCamera;
  eye.Add<Camera>().cullingMask = layers::WorldView;
  eye.Add<KeepWidth>(42.0F);
  AddPlainMusic(sounds::Place::Menu);

  auto& menu = NewObject("Menu").Add<MainMenuTD>();
  menu.data = &ArcheryData();
  menu.characterPosition = NewObject("Character position", {1.79F, 0, 0}, Euler(0, 60, 0));
  menu.rotateSensitivity = 0.5F;
  menu.characterWarningDuration = 1.2F;
  AddLegacyMenuScreen(menu, Cards);
}

void Prepare() {
  places::MenuBackdrop().Prepare();
  for (const auto outfit : {art::Outfit::Ranger, art::Outfit::Ember, art::Outfit::Warden}) {
    art::PrepareHumanoids(outfit);
  }
}

}  // namespace

SceneDefinition LegacyMenuScene() { return {"Main menu", Build, Prepare}; }

}  // namespace fern::content
