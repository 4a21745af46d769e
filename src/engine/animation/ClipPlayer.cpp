/*
 * Plays clips by name on request, using the shared fades. Starting an unknown name throws, while
 * stopping one does nothing.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>

namespace fern {

ClipState& ClipPlayer::Add(std::string_view name, Asset<Clip> clip) {
  return states.emplace_back(name, std::move(clip));
}

void ClipPlayer::Play(std::string_view name, Stops stops) { CrossFade(name, playFade, stops); }

void ClipPlayer::CrossFade(std::string_view name, float seconds, Stops stops) {
  FadeTo(State(name), seconds, stops == Stops::All);
}

void ClipPlayer::Stop(std::string_view name) {
  if (ClipState* state = Lookup(name)) Halt(*state);
}

void ClipPlayer::Stop() {
  for (ClipState& state : states) Halt(state);
}

// A clip that is fading out still moves but no longer counts as playing.
bool ClipPlayer::IsPlaying(std::string_view name) const {
  const ClipState* state = Lookup(name);
  return state && state->playing && state->weightPerSecond > 0;
}

// A clip frozen by switching off only the component carries on, so autoPlay starts just when none
// is playing, as after the object was hidden.
void ClipPlayer::OnEnable() {
  if (!autoPlay.empty() && std::ranges::none_of(states, &ClipState::playing)) {
    CrossFade(autoPlay, 0);
  }
}

void ClipPlayer::OnDisable() {
  if (!object.ActiveInHierarchy()) Stop();
}

}  // namespace fern
