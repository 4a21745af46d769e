#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace fern {

enum class Ease { Linear, OutQuad, OutBack };

// A change spread over game time. It belongs to a target object and ends with it.
// The reference that starting one gives is for setting it up at once, not for keeping.
struct Tween {
  // Takes the eased progress, 0..1 (OutBack overshoots).
  using Step = std::function<void(float)>;

  Tween& SetEase(Ease newEase);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(std::function<void()> call);

  // Called when the delay is over, so that the tween starts from the value of that moment.
  std::function<Step()> begin;
  float duration = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  Step step;
  std::function<void()> completed;
};

namespace tween {

Tween& Start(Object& target, float duration, std::function<Tween::Step()> begin);

// Any number, vector or colour: a fade, a size, a field of view.
//   tween::To(group->object, 1.0F, 0.3F, [=] { return group->alpha; },
//             [=](float alpha) { group->alpha = alpha; });
template <class T, class Get, class Set>
Tween& To(Object& target, T goal, float duration, Get get, Set set) {
  return Start(target, duration, [=]() -> Tween::Step {
    return [=, from = T(get())](float t) { set(from + (goal - from) * t); };
  });
}

Tween& LocalMove(Object& target, Vec3 position, float duration);
// By the shortest way round, for each angle.
Tween& LocalRotate(Object& target, Vec3 eulerAngles, float duration);
// Jolts the local position `vibrations` times a second, ever less, and puts it back. Each jolt goes
// against the last, give or take `randomness` degrees.
Tween& Shake(Object& target, float duration, float strength, int vibrations, float randomness);

// Jumps all the target's tweens to their ends and runs their completion calls.
void Complete(Object& target);

// The engine's step.
void Update();

}  // namespace tween
}  // namespace fern
