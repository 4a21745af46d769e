/*
 * Plays and blends the clips that Animator and ClipPlayer choose. FadeTo puts a clip on the active
 * list and gives it a rate of weight, whose sign tells incoming clips from outgoing ones. Advance
 * then moves weights and times, drops clips that have faded out, poses the objects and runs the
 * event handlers last. The active list points into the deque of states, whose elements stay in
 * place when more are added at its end.
 */
#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Scene.h"

namespace fern {
namespace {

// Whether going from one normalised time to another passes `mark`; the start counts, the end not.
bool Passes(float mark, float from, float to, bool loops) {
  // For a loop, the mark is moved to the round being played. From 1.9 to 2.3 a mark of 0.25
  // becomes 2.25 and is passed; a step longer than a whole round still counts it once.
  if (loops) mark += to > from ? std::ceil(from - mark) : std::floor(from - mark);
  return to > from ? from <= mark && mark < to : to < mark && mark <= from;
}

}  // namespace

void AnimationPlayer::On(std::string_view event, std::function<void()> binding) {
  handlers.emplace_back(event, Event<>()).second.Add(std::move(binding));
}

void AnimationPlayer::Drive(std::string_view curve, std::function<void(float)> set) {
  mixer.Drive(curve, std::move(set));
}

ClipState& AnimationPlayer::State(std::string_view name) {
  if (ClipState* state = Lookup(name)) return *state;
  throw std::out_of_range(fmt::format("{} has no animation \"{}\"", object.name, name));
}

bool AnimationPlayer::Handles(std::string_view event) const {
  const auto hasEvent = [&](const ClipState& state) {
    return std::ranges::count(state.clip->events, event, &Clip::Cue::name) > 0;
  };
  return std::ranges::any_of(states, hasEvent) &&
         std::ranges::any_of(handlers, [&](const auto& handler) { return handler.first == event; });
}

// Where two clips share a name, the first one added is found.
ClipState* AnimationPlayer::Lookup(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &ClipState::name);
  return found == states.end() ? nullptr : const_cast<ClipState*>(&*found);
}

void AnimationPlayer::FadeTo(ClipState& state, float seconds, bool allLayers) {
  // Asked again in mid-fade, a clip keeps its pace.
  const auto fade = [seconds](ClipState& clip, float goal) {
    // Without a fade the weight jumps to its goal, and the rate becomes 1 or -1 just to keep its
    // sign. Otherwise a fade of 0.2 seconds from 0 runs at 5 a second; asked again at weight 0.5,
    // the new rate of 2.5 is slower and the 5 stays.
    if (seconds <= 0) clip.weight = goal;
    const float rate = seconds > 0 ? (goal - clip.weight) / seconds : 2 * goal - 1;
    if (rate * clip.weightPerSecond <= 0 || std::abs(rate) > std::abs(clip.weightPerSecond)) {
      clip.weightPerSecond = rate != 0 ? rate : 2 * goal - 1;
    }
  };
  for (ClipState* other : active) {
    if (other != &state && (allLayers || other->layer == state.layer)) fade(*other, 0);
  }
  fade(state, 1);
  state.playing = true;
  // A second entry would advance the clip twice a frame.
  if (std::ranges::count(active, &state) == 0) active.push_back(&state);
}

// The time is rewound but the phase and weight stay, so a clip on layer 0 goes on showing its last
// pose. On a higher layer a full weight is gone in 0.1 seconds.
void AnimationPlayer::Halt(ClipState& state) {
  state.playing = false;
  state.progress = 0;
  // An upper layer gives way to the ones below.
  if (state.layer > 0) state.weightPerSecond = -10;
}

void AnimationPlayer::Advance(bool clampsAtEnds) {
  const auto moving = [](const ClipState* state) {
    return state->playing || state->weightPerSecond < 0;
  };
  // With nothing playing or fading out the pose is not written, which leaves the objects free for
  // other code to move.
  if (std::ranges::none_of(active, moving)) return;
  const float seconds = (realTime ? time::RealDelta() : time::Delta()) * speed;
  for (ClipState* state : active) {
    // The absolute value lets fades go forward even when a negative speed plays the clips
    // backwards.
    state->weight = Clamp01(state->weight + state->weightPerSecond * std::abs(seconds));
    if (state->playing) AdvanceClip(*state, seconds, clampsAtEnds);
  }
  std::erase_if(active, [&](ClipState* state) {
    const bool fadedOut = state->weight == 0 && state->weightPerSecond < 0;
    if (fadedOut) Halt(*state);
    return fadedOut;
  });
  Pose();
  // Handlers may start or stop clips, so they run once the loops over the active list are done.
  // The due list is emptied first.
  for (const size_t handler : std::exchange(dueHandlers, {})) handlers[handler].second();
}

void AnimationPlayer::AdvanceClip(ClipState& state, float seconds, bool clampsAtEnds) {
  const Clip& clip = *state.clip;
  const float from = state.progress;
  const float to = from + seconds * state.speed / clip.length;
  const bool clamped = clampsAtEnds && clip.wrap != Wrap::Loop;
  const bool ended = clamped && (to > from ? to > 1 : to < 0);
  // A held clip keeps trying to step past its end. Without this test, an event at the very end
  // would fire again each frame.
  const bool resting = ended && clip.wrap == Wrap::Hold && from == Clamp01(to);
  if (state.weightPerSecond > 0 && to != from && !resting) CollectEvents(clip, from, to);
  // Unclamped, the time counts on while the phase stays in range: at 2.3 a loop shows 0.3 and
  // other clips show 1.
  state.progress = clamped ? Clamp01(to) : to;
  state.phase = clip.wrap == Wrap::Loop ? Repeat(to, 1) : Clamp01(to);
  if (ended && clip.wrap == Wrap::Once) {
    // Cut short while still fading in, the clip finishes its fade so that its last frame stands.
    if (state.weightPerSecond > 0) state.weight = 1;
    Halt(state);
  }
}

void AnimationPlayer::CollectEvents(const Clip& clip, float from, float to) {
  for (const Clip::Cue& cue : clip.events) {
    if (!Passes(cue.time / clip.length, from, to, clip.wrap == Wrap::Loop)) continue;
    for (size_t i = 0; i < handlers.size(); ++i) {
      if (handlers[i].first == cue.name) dueHandlers.push_back(i);
    }
  }
}

void AnimationPlayer::Pose() {
  // Top layer first and, within a layer, the incoming clip first.
  std::ranges::sort(active, std::greater(), [](const ClipState* state) {
    return std::pair(state->layer, state->weightPerSecond);
  });
  for (ClipState* state : active) {
    // Targets are resolved when a clip is first posed, and the binding is kept for later frames.
    if (!state->binding) state->binding = mixer.Resolve(*state->clip, object);
    mixer.Add(*state->clip, *state->binding, state->phase, state->weight);
  }
  mixer.Apply();
}

void animation::Update() {
  tween::Update();
  ForEachLive<Animator>([](Animator& animator) { animator.Update(); });
  ForEachLive<ClipPlayer>([](ClipPlayer& player) { player.Update(); });
}

}  // namespace fern
