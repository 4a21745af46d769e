/*
 * Runs tweens from a component on their target object. Start finds or adds that component and
 * appends a tween, and the other starters are built on it. Update advances every component by the
 * frame's time, while Complete advances one by infinity. Advance shows each tween's progress and
 * moves the finished ones to a list of their own before it runs their completion calls.
 */
#include "engine/animation/Tween.h"

#include <list>

#include "engine/scene/Scene.h"

namespace fern {
namespace {

float Eased(Ease ease, float t) {
  constexpr float Overshoot = 1.70158F;
  const float left = 1 - t;
  if (ease == Ease::OutQuad) return 1 - left * left;
  // Runs from 0 to 1, and is above 1 while `left` is between 0 and about 0.63, which is 1.70158 /
  // 2.70158.
  if (ease == Ease::OutBack) return 1 - left * left * ((Overshoot + 1) * left - Overshoot);
  return t;
}

// Keeps an object's running tweens, so that they go when it does.
class Tweens : public Component {
 public:
  void Advance(float seconds) {
    std::list<Tween> finished;
    for (auto next = running.begin(); next != running.end();) {
      // Steps on first, because the splice moves this node to the other list and its successor
      // with it.
      const auto tween = next++;
      tween->elapsed += seconds;
      if (tween->elapsed >= 0) Guarded([&] { Show(*tween); }, this);
      if (tween->elapsed >= tween->duration) finished.splice(finished.end(), running, tween);
    }
    // Last, since these may start or complete other tweens.
    for (const Tween& tween : finished) {
      if (tween.completed) Guarded(tween.completed, this);
    }
  }

  // A list, so that the reference Start returns survives the adding and finishing of other tweens.
  std::list<Tween> running;

 private:
  static void Show(Tween& tween) {
    if (!tween.step) tween.step = tween.begin();
    const bool over = tween.elapsed >= tween.duration;
    // Ends on exactly 1, and keeps a zero duration or an infinite `elapsed` out of the division.
    tween.step(over ? 1 : Eased(tween.ease, tween.elapsed / tween.duration));
  }
};

std::vector<Vec3> Jolts(int count, float strength, float randomness) {
  // Zeros at both ends make the shake start and finish at home. With a count of 4 the jolts
  // between have 1, 0.75, 0.5 and 0.25 of the strength.
  std::vector<Vec3> jolts{Vec3(0)};
  float angle = Random().Range(0, 360);
  for (int i = 0; i < count; ++i) {
    angle += 180 + Random().Range(-randomness, randomness);
    const Quat turn = Euler(0, Random().Range(-randomness, randomness), angle);
    jolts.push_back(turn * axis::Right * Lerp(strength, 0, InverseLerp(0, count, i)));
  }
  jolts.emplace_back(0);
  return jolts;
}

}  // namespace

Tween& Tween::SetEase(Ease newEase) {
  ease = newEase;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Time before zero is the delay: after SetDelay(0.5F) nothing is shown until `elapsed` has
  // climbed from -0.5 to 0.
  elapsed = -seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
  completed = std::move(call);
  return *this;
}

namespace tween {

Tween& Start(Object& target, float duration, std::function<Tween::Step()> begin) {
  const Ref<Tweens> existing = target.Get<Tweens>();
  Tweens& tweens = existing ? *existing : target.Add<Tweens>();
  return tweens.running.emplace_back(Tween{std::move(begin), duration});
}

Tween& LocalMove(Object& target, Vec3 position, float duration) {
  return To(
      target, position, duration, [&target] { return target.LocalPosition(); },
      [&target](Vec3 value) { target.SetLocalPosition(value); });
}

Tween& LocalRotate(Object& target, Vec3 eulerAngles, float duration) {
  const auto nearestAngles = [&target, eulerAngles] {
    Vec3 angles = target.LocalEulerAngles();
    // Shifts the start by whole turns: from 350 to a goal of 10 the difference is 20, so the tween
    // runs from -10 to 10.
    for (int i = 0; i < 3; ++i) angles[i] = eulerAngles[i] - DeltaAngle(angles[i], eulerAngles[i]);
    return angles;
  };
  return To(target, eulerAngles, duration, nearestAngles,
            [&target](Vec3 angles) { target.SetLocalRotation(Euler(angles)); });
}

Tween& Shake(Object& target, float duration, float strength, int vibrations, float randomness) {
  const int count = std::max(1, static_cast<int>(vibrations * duration));
  const auto begin = [&target, jolts = Jolts(count, strength, randomness)]() -> Tween::Step {
    // `home` is read when the delay is over, whereas the jolts were drawn when Shake was called.
    return [&target, jolts, home = target.LocalPosition()](float t) {
      const float at = t * static_cast<float>(jolts.size() - 1);
      // At t = 1 `at` is the last index; the limit keeps `before + 1` in range and the blend ends
      // on the final zero.
      const size_t before = std::min(static_cast<size_t>(at), jolts.size() - 2);
      target.SetLocalPosition(home + Lerp(jolts[before], jolts[before + 1], at - before));
    };
  };
  // The jolts already fade, so the default easing would distort their even timing.
  return Start(target, duration, begin).SetEase(Ease::Linear);
}

void Complete(Object& target) {
  // Infinity outlasts any delay too, so a tween that has not begun still begins and jumps to its
  // end.
  if (const Ref<Tweens> tweens = target.Get<Tweens>()) tweens->Advance(INFINITY);
}

// Hidden objects' tweens run too. By index: a completion call may give another object its first.
void Update() {
  for (size_t i = 0; i < ComponentsOf(typeid(Tweens)).size(); ++i) {
    static_cast<Tweens*>(ComponentsOf(typeid(Tweens))[i])->Advance(time::Delta());
  }
}

}  // namespace tween
}  // namespace fern
