/*
 * Links the sliders, the audio sources and the stored settings. Creation fills in defaults, then
 * pushes the stored values into the sliders and sources; after BindSliders, a slider change goes
 * back to the store through the matching call. The two volumes are saved at once, the sensitivity
 * with the next save or when the game quits.
 */
#include "game/menu/VolumeControl.h"

#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/shared/Keys.h"

namespace fern {
namespace {

void StoreDefaults() {
  // Checked apart from FirstRun, so a store that has been through its first run but lacks this key
  // still gets it.
  if (!store::Has(keys::Sensitivity)) store::SetFloat(keys::Sensitivity, 1);
  if (store::GetInt(keys::FirstRun) != 0) return;
  store::SetFloat(keys::CurVol, 1);
  store::SetFloat(keys::Sound, 1);
  store::SetInt(keys::FirstRun, 1);
}

}  // namespace

void VolumeControl::OnCreate() {
  StoreDefaults();
  if (auto music = object.Get<AudioSource>()) music->Play();
  if (Musicslider) {
    // With a Musicslider, Source must be set too.
    Source->ignoreMasterVolume = true;
    Musicslider->SetValue(store::GetFloat(keys::CurVol));
    Source->volume = Musicslider->Value();
  } else {
    log::Debug("No Slider Dectected");
  }
  if (BtnSource) BtnSource->volume = store::GetFloat(keys::Sound);
  if (soundSlider) soundSlider->SetValue(store::GetFloat(keys::Sound));
  if (sensitivity) sensitivity->SetValue(store::GetFloat(keys::Sensitivity));
  audio::SetMasterVolume(1);
}

// The sliders write through, and a source's volume need not be the setting: nothing is read back.
void VolumeControl::OnQuit() { store::Save(); }

void VolumeControl::BindSliders() {
  const Ref self(*this);
  if (Musicslider) Musicslider->onChange.Add([=](float) { self->VolumControl(self->Musicslider); });
  if (soundSlider) soundSlider->onChange.Add([=](float) { self->SoundControl(self->soundSlider); });
  if (sensitivity) sensitivity->onChange.Add([=](float) { self->SensitivityControl(); });
}

void VolumeControl::ButtonPressSound() {
  // At zero sound the click is not started at all.
  if (BtnSource && store::GetFloat(keys::Sound) != 0) BtnSource->PlayOneShot(buttonPress);
}

void VolumeControl::VolumControl(Ref<Slider> MusicSlider) {
  Source->volume = MusicSlider->Value();
  store::SetFloat(keys::CurVol, MusicSlider->Value());
  store::Save();
}

void VolumeControl::SoundControl(Ref<Slider> soundvalue) {
  if (BtnSource) BtnSource->volume = soundvalue->Value();
  SoundControlForTDArchery(soundvalue);
}

// Stores the setting without touching BtnSource, whose volume SoundControl sets first.
void VolumeControl::SoundControlForTDArchery(Ref<Slider> soundvalue) {
  store::SetFloat(keys::Sound, soundvalue->Value());
  store::Save();
}

void VolumeControl::SensitivityControl(Ref<Slider> slider) {
  store::SetFloat(keys::Sensitivity, slider->Value());
}

// The object of beside must have a VolumeControl.
void PlayClick(const Component& beside) { beside.object.Get<VolumeControl>()->ButtonPressSound(); }

}  // namespace fern
