#include "content/sounds/LevelSounds.h"

#include "engine/store/Store.h"
#include "game/menu/VolumeControl.h"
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

AudioSource& AddLevelMusic(Object& controller, sounds::Place place) {
  AudioSource& music = AddLoop(controller, MusicIfWanted(place));
  controller.Add<VolumeControl>().Source = music;
  return AddLoop(NewObject("Ambience"), sounds::Ambience(place));
}

void AddPlainMusic(sounds::Place place) {
  AddLoop(NewObject("Music"), sounds::Music(place));
  AddLoop(NewObject("Ambience"), sounds::Ambience(place));
}

LevelUpAudioHandler& AddJingles() {
  auto& jingles = NewObject("Jingles").Add<LevelUpAudioHandler>();
  jingles.source = jingles.object.Add<AudioSource>();
  jingles.levelComplete = sounds::WinJingle();
  jingles.levelFailed = sounds::LoseJingle();
  return jingles;
}

AudioSource& AddSound(Object& object, AudioClip clip) {
  auto& source = object.Add<AudioSource>();
  source.clip = std::move(clip);
  source.volume = SoundVolume();
  return source;
}

Template Sounding(Template silent, AudioClip clip) {
  return {silent.name, [build = silent.build, clip](Object& root) {
            build(root);
            AddSound(root, clip).playOnEnable = true;
          }};
}

float SoundVolume() { return store::GetFloat(keys::Sound, 1); }

}  // namespace fern::content
