#include "content/scenes/ShootingLevel.h"

#include "engine/store/Store.h"
#include "game/menu/VolumeControl.h"
#include "game/services/LevelUpAudioHandler.h"
#include "game/shared/Keys.h"

namespace fern::content {
namespace {

// The controller switches every source off behind a panel, so a loop must start again by itself.
AudioSource& AddLoop(Object& object, const AudioClip& clip) {
  auto& source = object.Add<AudioSource>();
  source.clip = clip;
  source.loop = source.playOnEnable = true;
  return source;
}

// In a level every source plays at the sound volume, but music that is turned off stays off.
AudioClip MusicIfWanted(sounds::Place place) {
  return store::GetFloat(keys::CurVol, 1) > 0 ? sounds::Music(place) : AudioClip();
}

}  // namespace

ShootingLevel AddShootingLevel(PlayerMode mode, sounds::Place place) {
  ShootingLevel level{.screen = AddShootingScreen()};
  level.player = AddPlayer(mode, level.screen);
  level.controllerObject = NewObject("GameManager");
  AudioSource& music = AddLoop(*level.controllerObject, MusicIfWanted(place));
  level.controllerObject->Add<VolumeControl>().Source = music;
  AddLoop(NewObject("Ambience"), sounds::Ambience(place));
  return level;
}

// The panels' own sounds come from the jingles' object, the only one that is heard behind them.
void ShootingLevel::Equip(LevelPanels& panels) const {
  auto& jingles = NewObject("Jingles").Add<LevelUpAudioHandler>();
  jingles.source = jingles.object.Add<AudioSource>();
  jingles.levelComplete = sounds::WinJingle();
  jingles.levelFailed = sounds::LoseJingle();
  panels.Audio = jingles.object.Add<AudioSource>();
  panels.ButtonPress = sounds::Click();
  panels.LevelCompleteSound = sounds::Coins();
  panels.GameOverSound = sounds::Growl(sounds::BodySize::Large);
  panels.uiCamera = player.camera;
}

}  // namespace fern::content
