#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/shared/GunRoster.h"
#include "playtest/bot/ShootingBot.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

Session& Enter(Tour& tour, int level) {
  Session& session = tour.Game();
  LoadSurvivalLevel(session, level, Mp5Number);
  return session;
}

// A strip's moments: the first as the condition holds.
constexpr int Moments = 6;

// Six moments from the time that the condition holds, and one of them at full size.
void Film(Tour& tour, Session& session, const std::string& name,
          const std::function<bool()>& begins, double interval) {
  if (!session.WaitUntil(begins, 30)) throw std::runtime_error(name + " never happened");
  ContactSheet sheet(3, 2);
  for (int moment = 0; moment < Moments; ++moment) {
    sheet.Add(session.Capture());
    if (moment == 3) tour.Save(name);
    session.Wait(interval);
  }
  tour.Save(name + "-strip", sheet);
}

bool IsLeaping(float within) {
  const Ref<VelociraptorAI> raptor = FindFirst<VelociraptorAI>();
  return raptor->rig.IsIn(VelociraptorAI::LeapState) && raptor->PlayerDistance < within;
}

// The second of a path raptor's leaps, from the moment that it crouches for it.
bool IsLeapingAtPlayer() {
  const Ref<VelociraptorAI> raptor = FindFirst<VelociraptorAI>();
  const Animator& animator = *raptor->rig.Anim;
  return animator.IsIn(VelociraptorAI::LeapState) && animator.GetBool("doubleJump") &&
         animator.NormalizedTime() < 0.1F;
}

bool IsAflame() { return static_cast<bool>(FindFirst<FlameDamage>()); }

// A flame that has only just left the mouth.
bool IsJustLit(float reach) {
  return std::ranges::any_of(FindAll<FlameDamage>(),
                             [&](Ref<FlameDamage> flame) { return flame->reach > reach - 1; });
}

// From `metres` off to the right of a point, a metre higher, looking at it; then back to the
// player's eyes.
void SaveFromTheSide(Tour& tour, const std::string& name, Vec3 point, Vec3 right, float metres) {
  Object& camera = Camera::Main()->object;
  const Vec3 eye = camera.Position();
  const Quat gaze = camera.Rotation();
  camera.SetPosition(point + right * metres + axis::Up * 1.0F);
  camera.LookAt(point);
  tour.Save(name);
  camera.SetPosition(eye);
  camera.SetRotation(gaze);
}

// The boss breathing, from a little ahead of its right flank, where its head and its jet can be
// told apart.
void SaveBossFromTheSide(Tour& tour) {
  const Ref<FlameAI> boss = FindFirst<FlameAI>();
  const Vec3 ahead = boss->firePoint->Position() + boss->object.Forward() * 5.0F;
  SaveFromTheSide(tour, "survival-boss-side", ahead, boss->object.Right(), 14);
}

// The leap at the player at the last moment of its strip, filmed that often, seen across the gap
// between them.
void SaveLeapFromTheSide(Tour& tour, Session& session, double interval) {
  if (!session.WaitUntil(IsLeapingAtPlayer, 30)) throw std::runtime_error("it never leapt");
  for (int moment = 1; moment < Moments; ++moment) session.Wait(interval);
  const Ref<VelociraptorAI> raptor = FindFirst<VelociraptorAI>();
  const Vec3 gap = Lerp(Camera::Main()->object.Position(), raptor->object.Position(), 0.5F);
  SaveFromTheSide(tour, "survival-leap-side", gap, raptor->object.Right(), 5);
}

// Stepping aside shows the jet's length; stepping back as well, where it lands in front.
void StepAside(Session& session, bool back = false) {
  input::Push(events::KeyDown{Key::D});
  if (back) input::Push(events::KeyDown{Key::S});
  session.Wait(0.1);
}

}  // namespace

void VisitSurvival(Tour& tour) {
  Enter(tour, 1).Wait(1);
  tour.Save("survival-tutorial");
  Film(
      tour, Enter(tour, 4), "survival-spring", [] { return IsLeaping(20); }, 0.18);
  constexpr double LeapInterval = 0.14;
  Film(tour, Enter(tour, 5), "survival-leap", IsLeapingAtPlayer, LeapInterval);
  SaveLeapFromTheSide(tour, Enter(tour, 5), LeapInterval);
  Session& sixth = Enter(tour, 6);
  tour.SaveAfter(3, "survival-skin-offer");
  tour.Tap("Close");
  sixth.WaitUntil(IsAflame);
  StepAside(sixth);
  Film(tour, sixth, "survival-fire", IsAflame, 0.14);
  Session& tenth = Enter(tour, 10);
  tenth.WaitUntil([] { return time::Now() > 3 && IsJustLit(46); });
  // Off the line of the flames that were already on their way.
  StepAside(tenth, true);
  tenth.Wait(0.5);
  Film(tour, tenth, "survival-boss", IsAflame, 0.25);
  SaveBossFromTheSide(tour);
  Enter(tour, 20).Wait(2.6);
  tour.Save("survival-pack");
  Play(Enter(tour, 4));
  tour.Save("survival-badge");
}

}  // namespace fern::playtest
