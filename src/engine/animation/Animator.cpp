/*
 * Runs a state machine on top of the shared clip playback. Each update enters the first state if
 * there is none, takes the first transition that is open, and then advances the clips. Bools and
 * triggers are integers in one parameter list, so conditions are plain comparisons. Transitions
 * are tried in the order they were added, which makes that order their priority.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

namespace fern {
namespace {

using Parameter = std::pair<std::string, int>;

}  // namespace

Transition& Transition::When(std::string_view parameter, int value) {
  conditions.push_back({std::string(parameter), value, false});
  return *this;
}

Transition& Transition::OnTrigger(std::string_view parameter) {
  conditions.push_back({std::string(parameter), 1, true});
  return *this;
}

Transition& Transition::After(float normalizedTime) {
  exitTime = normalizedTime;
  return *this;
}

Transition& Transition::Fade(float seconds) {
  fade = seconds;
  return *this;
}

ClipState& Animator::AddState(std::string_view name, Asset<Clip> clip, float stateSpeed) {
  ClipState& state = states.emplace_back(name, std::move(clip));
  state.speed = stateSpeed;
  return state;
}

Transition& Animator::AddTransition(std::string_view from, std::string_view to) {
  return transitions.emplace_back(from, to);
}

void Animator::SetInteger(std::string_view name, int value) {
  const auto found = std::ranges::find(parameters, name, &Parameter::first);
  if (found == parameters.end()) {
    parameters.emplace_back(name, value);
  } else {
    found->second = value;
  }
}

// A parameter that was not set reads as 0, so a condition that asks for false holds from the
// start.
int Animator::GetInteger(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::first);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
  if (!current || current->name != state) Enter(State(state), current ? playFade : 0);
}

void Animator::Restart() {
  if (current) current->progress = 0;
}

// Before the first update no state is entered yet, so this names the one that will be.
std::string_view Animator::CurrentState() const {
  if (current) return current->name;
  return states.empty() ? std::string_view() : states.front().name;
}

void Animator::OnDisable() {
  // Switching off just the component keeps the state and the parameters; hiding the object forgets
  // both, pending triggers included.
  if (object.ActiveInHierarchy()) return;
  current = nullptr;
  parameters.clear();
}

void Animator::Update() {
  if (states.empty()) return;
  if (!current) Enter(states.front(), 0);
  const auto next =
      std::ranges::find_if(transitions, [&](const auto& way) { return CanTake(way); });
  if (next != transitions.end()) {
    // Only the transition taken clears its triggers. One that no transition could use stays set
    // and may be used later.
    for (const auto& condition : next->conditions) {
      if (condition.isTrigger) SetInteger(condition.parameter, 0);
    }
    Enter(State(next->to), next->fade);
  }
  // Unclamped time lets exit times beyond 1 work: After(2.5) waits for two and a half rounds.
  Advance(false);
}

void Animator::Enter(ClipState& state, float fade) {
  // A loop that is still fading out carries on, so that a wavering rule does not make it stutter.
  const bool resumes = current && state.playing && state.clip->wrap == Wrap::Loop;
  // A resumed loop drops its full rounds, 3.4 becoming 0.4, so that exit times count anew from
  // this entry.
  state.progress = resumes ? Repeat(state.progress, 1) : 0;
  current = &state;
  FadeTo(state, fade, true);
}

bool Animator::CanTake(const Transition& transition) const {
  const bool leadsOut =
      transition.from.empty() ? transition.to != current->name : transition.from == current->name;
  // Without an explicit exit time, a transition with conditions may go at once and one without
  // waits for the end. The absolute value below serves clips played backwards, whose time runs
  // negative.
  const float exitTime = transition.exitTime.value_or(transition.conditions.empty() ? 1 : 0);
  return leadsOut && std::abs(current->progress) >= exitTime &&
         std::ranges::all_of(transition.conditions, [&](const auto& condition) {
           return GetInteger(condition.parameter) == condition.value;
         });
}

}  // namespace fern
