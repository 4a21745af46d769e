#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace fern {

// Keeps the music volume, the sound volume and the look sensitivity, and plays the button click.
// Starts the first audio source of its object, the music, when it is created.
class VolumeControl : public Component {
 public:
  // Any of the sliders may be missing.
  Ref<Slider> Musicslider;
  Ref<Slider> soundSlider;
  Ref<Slider> sensitivity;
  Ref<AudioSource> Source;
  Ref<AudioSource> BtnSource;
  AudioClip buttonPress;

  // Binds the sliders that are set to the calls below.
  void BindSliders();

  void ButtonPressSound();
  void VolumControl(Ref<Slider> MusicSlider);
  void SoundControl(Ref<Slider> soundvalue);
  void SoundControlForTDArchery(Ref<Slider> soundvalue);
  void SensitivityControl(Ref<Slider> slider);
  void SensitivityControl() { SensitivityControl(sensitivity); }

  void OnCreate() override;
  void OnQuit() override;
};

// The click of the VolumeControl on the same object.
void PlayClick(const Component& beside);

}  // namespace fern
