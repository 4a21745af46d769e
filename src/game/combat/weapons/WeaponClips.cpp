/*
 * Plays clips by name and does nothing when the player or the clip is missing, since Find then
 * returns null.
 */
#include "game/combat/weapons/WeaponClips.h"

namespace fern {

ClipState* WeaponClips::Find(std::string_view name) const {
  return player && player->Has(name) ? &player->State(name) : nullptr;
}

void WeaponClips::Replay(std::string_view name, float speed, float fade, Stops stops) const {
  ClipState* state = Find(name);
  if (!state) return;
  state->speed = speed;
  player->CrossFade(name, fade, stops);
  // Rewinds after the fade begins, so a clip already under way starts over.
  state->SetNormalizedTime(0);
}

void WeaponClips::Continue(std::string_view name, float speed, float fade) const {
  // Read first, because Replay rewinds the clip.
  const float progress = Progress(name);
  Replay(name, speed, fade);
  Seek(name, progress);
}

void WeaponClips::CutToEnd(std::string_view name, float fade) const {
  Replay(name, 1, fade, Stops::All);
  Seek(name, 1);
}

void WeaponClips::Seek(std::string_view name, float normalizedTime) const {
  if (ClipState* state = Find(name)) state->SetNormalizedTime(normalizedTime);
}

void WeaponClips::SetLayer(std::string_view name, int layer) const {
  if (ClipState* state = Find(name)) state->layer = layer;
}

void WeaponClips::Stop(std::string_view name) const {
  if (player) player->Stop(name);
}

float WeaponClips::Progress(std::string_view name) const {
  const ClipState* state = Find(name);
  // The clamp makes a clip that ran on to 1.3 count as 1, so playing it backwards moves at once.
  return state ? Clamp01(state->NormalizedTime()) : 0;
}

}  // namespace fern
