#pragma once

#include "content/sounds/Sounds.h"
#include "game/services/LevelUpAudioHandler.h"

namespace fern::content {

// The music, on the level's controller object, and the place's ambience, which it gives back.
AudioSource& AddLevelMusic(Object& controller, sounds::Place place);
// Music and ambience that leave the master volume alone.
void AddPlainMusic(sounds::Place place);
// On an object of their own.
LevelUpAudioHandler& AddJingles();

float SoundVolume();
// At the player's sound volume, for a scene whose controller does not see to that.
AudioSource& AddSound(Object& object, AudioClip clip = {});
// The same, playing the clip as it appears.
Template Sounding(Template silent, AudioClip clip);

}  // namespace fern::content
