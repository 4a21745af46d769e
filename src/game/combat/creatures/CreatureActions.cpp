/*
 * Holds stateless helpers that tell a creature's kind, move and turn it, and play its sounds at
 * the stored volume. Kind is read from the object's name, so renaming a template changes the speed
 * and size rules for its creatures. A camera or minimap marker may be absent, but `SetKinematic`
 * needs a rigid body.
 */
#include "game/combat/creatures/CreatureActions.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/shared/Keys.h"
#include "game/shared/Scenes.h"
#include "kit/Minimap.h"

namespace fern::creature {

bool IsA(const Object& creature, std::string_view templateName) {
  const std::string_view name = creature.name;
  if (!name.starts_with(templateName)) return false;
  // "Raptor" and "Raptor(Clone)" match the template "Raptor", but "Raptor_Small" leaves "_Small"
  // over and does not.
  const std::string_view rest = name.substr(templateName.size());
  return rest.empty() || rest == "(Clone)";
}

float WalkingSpeed(const Object& creature) { return IsA(creature, Raptor) ? 4 : 1.9F; }

void DrawSize(Object& creature) {
  if (!IsA(creature, Raptor)) return;
  // It multiplies the present scale, so calls add up: a draw of 2 and then of 3 makes it six times
  // its size.
  creature.SetLocalScale(creature.LocalScale() * static_cast<float>(Random().Int(1, 4)));
}

void Face(Object& creature, Vec3 point) {
  const Vec3 toward = Flat(point - creature.Position());
  // A point straight above or below gives no direction to look in, so the old rotation stays.
  if (Length(toward) > 0.01F) creature.SetRotation(LookRotation(toward));
}

void MoveToward(Object& creature, Vec3 point, float speed) {
  creature.SetPosition(MoveTowards(creature.Position(), point, speed * time::Delta()));
}

void SetKinematic(Object& creature, bool kinematic) {
  creature.Get<RigidBody>()->kinematic = kinematic;
}

void SwitchOffCamera(Object& creature) {
  if (const auto camera = creature.GetInChildren<Camera>()) camera->SetEnabled(false);
}

void SwitchOffMinimapMarker(Object& creature) {
  if (const auto marker = creature.Get<MinimapMarker>()) marker->SetEnabled(false);
}

// Leaves room for rounding: a fill of 0.005 counts as empty.
bool IsEmpty(const Image& healthBar) { return healthBar.FillAmount() < 0.01F; }

void HideDisplay(const Image& healthBar) { healthBar.object.Parent()->SetActive(false); }

void SetLoudness(AudioSource& source, float share) {
  source.volume = share * store::GetFloat(keys::Sound);
}

void Sustain(AudioSource& source, const AudioClip& clip) {
  source.clip = clip;
  if (!source.IsPlaying()) source.Play();
}

void SustainIfAudible(AudioSource& source, const AudioClip& clip) {
  source.clip = clip;
  // At volume 0 the clip is still set, but nothing is started.
  if (source.volume != 0) Sustain(source, clip);
}

void PlayFootfall(AudioSource& source, const AudioClip& clip) {
  if (scene::ActiveIndex() > scenes::MenuIndex) source.PlayOneShot(clip);
}

void PlayDeathCry(AudioSource& source, const AudioClip& clip) {
  SetLoudness(source, 0.8F);
  source.PlayOneShot(clip);
}

}  // namespace fern::creature
