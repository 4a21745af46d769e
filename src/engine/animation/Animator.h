#pragma once

#include "engine/animation/AnimationPlayer.h"

namespace fern {

// A way out of a state. It is taken once all its conditions hold; without any, at the clip's end.
class Transition {
 public:
  Transition(std::string_view from, std::string_view to) : from(from), to(to) {}

  // A bool, or an integer, has that value.
  Transition& When(std::string_view parameter, int value = true);
  // A trigger is set; taking the transition clears it.
  Transition& OnTrigger(std::string_view parameter);
  // Not before the state has reached that normalised time.
  Transition& After(float normalizedTime);
  // The cross-fade's length in seconds; 0.2 unless set.
  Transition& Fade(float seconds);

 private:
  friend class Animator;

  struct Condition {
    std::string parameter;
    int value = 0;
    bool isTrigger = false;
  };

  std::string from;
  std::string to;
  std::vector<Condition> conditions;
  std::optional<float> exitTime;
  float fade = 0.2F;
};

// A state machine of clips. It starts in the first state added, and again after its object has been
// hidden. A state whose clip does not loop rests on its last frame while its time counts on.
//   animator.AddState("Idle", clips.idle1);
//   animator.AddState("Walk", clips.walk);
//   animator.AddTransition("Idle", "Walk").When("walk");
class Animator : public AnimationPlayer {
 public:
  // As the `from` of a transition: out of every state but its own target.
  static constexpr std::string_view AnyState = "";

  // How long Play blends out of the old state; the state itself changes at once.
  float playFade = 0.2F;

  ClipState& AddState(std::string_view name, Asset<Clip> clip, float stateSpeed = 1);
  // The first that can be taken is, at most one a frame.
  Transition& AddTransition(std::string_view from, std::string_view to);

  // A parameter that no transition asks about has no effect.
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  void SetTrigger(std::string_view name) { SetInteger(name, 1); }
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  int GetInteger(std::string_view name) const;

  // Does not restart the current state. Throws on an unknown one.
  void Play(std::string_view state);
  // Plays the current state from its start.
  void Restart();
  std::string_view CurrentState() const;
  bool IsIn(std::string_view state) const { return CurrentState() == state; }
  float NormalizedTime() const { return current ? current->NormalizedTime() : 0; }

  void OnDisable() override;

 private:
  friend void animation::Update();

  void Update();
  void Enter(ClipState& state, float fade);
  bool CanTake(const Transition& transition) const;

  std::deque<Transition> transitions;
  std::vector<std::pair<std::string, int>> parameters;
  ClipState* current = nullptr;
};

}  // namespace fern
