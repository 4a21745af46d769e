#pragma once

#include <deque>
#include <optional>

#include "engine/animation/PoseMixer.h"
#include "engine/scene/Event.h"

namespace fern {

// One named clip of an Animator or a ClipPlayer, and how far it has played.
class ClipState {
 public:
  ClipState(std::string_view name, Asset<Clip> clip) : name(name), clip(std::move(clip)) {}

  std::string name;
  Asset<Clip> clip;
  // Negative plays backwards.
  float speed = 1;
  // A higher layer overrides the lower ones, in whatever it animates.
  int layer = 0;

  float Length() const { return clip->length; }
  // 0 at the start and 1 at the end; a loop counts on. Setting it skips the events in between.
  float NormalizedTime() const { return progress; }
  void SetNormalizedTime(float normalized) { progress = normalized; }
  // Its share of the pose: 0 once it has faded out.
  float Weight() const { return weight; }

 private:
  friend class AnimationPlayer;
  friend class Animator;
  friend class ClipPlayer;

  std::optional<PoseMixer::Binding> binding;
  float progress = 0;
  // The frame on show. A stopped clip keeps it, so that the next one can fade in from there.
  float phase = 0;
  float weight = 0;
  float weightPerSecond = 0;
  bool playing = false;
};

// What Animator and ClipPlayer share. Switching one off freezes the pose.
class AnimationPlayer : public Component {
 public:
  // Scales every clip's speed, and fades too.
  float speed = 1;
  // For interface motion that must go on at time scale 0.
  bool realTime = false;

  // Runs `binding` whenever a playing clip passes an event of that name. A clip that is fading out
  // fires none.   player.On(art::events::Bite, Bind(Ref(ai), &AttackingAI::DamageBool));
  void On(std::string_view event, std::function<void()> binding);
  // Hands the clips' curve of that name to `set`, such as a panel's alpha.
  void Drive(std::string_view curve, std::function<void(float)> set);

  bool Has(std::string_view name) const { return Lookup(name) != nullptr; }
  // Throws if there is none of that name.
  ClipState& State(std::string_view name);
  // Whether any of the clips has the event and something is bound to it.
  bool Handles(std::string_view event) const;

 protected:
  ClipState* Lookup(std::string_view name) const;
  // Fades the clip in, and out the others of its layer (or of all layers).
  void FadeTo(ClipState& state, float seconds, bool allLayers);
  void Halt(ClipState& state);
  // Moves the clips on, poses the objects and fires the events.
  void Advance(bool clampsAtEnds);

  std::deque<ClipState> states;

 private:
  void AdvanceClip(ClipState& state, float seconds, bool clampsAtEnds);
  void CollectEvents(const Clip& clip, float from, float to);
  void Pose();

  PoseMixer mixer;
  std::vector<std::pair<std::string, Event<>>> handlers;
  // The clips that play or still show.
  std::vector<ClipState*> active;
  std::vector<size_t> dueHandlers;
};

namespace animation {

// The engine's step for all tweens, animators and clip players.
void Update();

}  // namespace animation
}  // namespace fern
