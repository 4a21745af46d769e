/*
 * Plays a hunting or survival level through simulated thumbs, one step a frame. Each step picks
 * the most urgent creature and records a glimpse of it, then aims, shoots and walks by the oldest
 * glimpse in the queue, which gives the bot a delay like a person's. A change of target empties
 * the queue, and no shot is fired until it has filled again. The loop at the end takes such steps
 * while the controls act, and otherwise taps away what is in front of them.
 */
#include "playtest/bot/ShootingBot.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/FlameAI.h"
#include "game/combat/weapons/PlayerWeapons.h"
#include "game/combat/weapons/WeaponBehavior.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/selection/LevelSelection.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"
#include "game/shared/Scenes.h"
#include "game/shared/Tags.h"
#include "kit/CameraControl.h"
#include "kit/FPSPlayer.h"
#include "kit/InputControl.h"

namespace fern::playtest {
namespace {

// A quarter of a second at 60 frames a second. It is also how often Move chooses a heading.
constexpr size_t ReactionFrames = 15;
// The share of its aiming error that it takes out in a frame.
constexpr float AimGain = 0.25F;
// It leaves the head alone while that looks smaller than this, in degrees from its middle.
constexpr float SmallestHead = 0.7F;
// Anything this near is shot, wanted or not.
constexpr float ThreatRange = 25;
constexpr float RetreatHealth = 50;
// Longer than any level's clock.
constexpr int PatienceFrames = 600 * 60;

WeaponBehavior& Gun() { return PlayerWeapons::Instance->CurrentGun(); }

// Beyond this a shot is likelier to miss than to hit.
float UsefulRange() { return Gun().projectileCount > 1 ? 22 : 55; }

float RadiusOf(const Collider& box) {
  const Vec3 size = std::get<Collider::Box>(box.GetShape()).size * box.object.Scale();
  return std::min(size.x, size.y) / 2;
}

// Half the angle that a thing fills in the view. A radius of 0.15 at a distance of 10 gives about
// 0.86 degrees.
float AngleOf(float radius, float distance) { return glm::degrees(std::atan2(radius, distance)); }

float NearestDanger(const std::vector<Quarry>& quarry, Vec3 point) {
  // Also the answer when nothing dangerous is about, so it must exceed each distance that it is
  // compared with.
  float nearest = 1000;
  for (const Quarry& each : quarry) {
    if (!each.harmless) nearest = std::min(nearest, Distance(each.object->Position(), point));
  }
  return nearest;
}

// The way out of the path of a flame that has been in the air long enough to react to.
std::optional<Vec3> Sidestep(Vec3 feet) {
  std::optional<Vec3> way;
  ForEachLive<FlameDamage>([&](const FlameDamage& flame) {
    // Seen from the flame, z is ahead and x is to the side. One that has flown past, or that would
    // miss by more than 1.5, is ignored.
    const Vec3 offset = flame.object.InverseTransformPoint(feet);
    // At a speed of 20 a flame is noticed once it is more than 20 * 15 / 60 = 5 from its parent's
    // origin.
    const bool noticed = Length(flame.object.LocalPosition()) > flame.speed * ReactionFrames / 60;
    if (!noticed || offset.z < 0 || std::abs(offset.x) > 1.5F) return;
    // A player near the middle of the path goes right; only one clearly to the left goes left.
    // With several flames, the last one visited decides.
    way = flame.object.Right() * (offset.x < -0.2F ? -1.0F : 1.0F);
  });
  return way;
}

const LevelPanels& Panels() {
  return scenes::InSurvival() ? GameManagerForArcadeMode::instance->panels
                              : GameManager::instant->panels;
}

void ClearTheWay(Session& session) {
  // The order matters: an ad is closed before the panels are tried. One tap a call, so that the
  // caller looks at the level afresh after each.
  for (const char* button : {"CloseAd", "Close", "OK", "START", "RESUME"}) {
    if (session.Tap(button)) return;
  }
  // Lets time move on when there is nothing to tap, or the caller's loop could spin without
  // nearing its deadline.
  session.Wait(0.25);
}

}  // namespace

// The thumbs are made from the player's controls, so the class must declare `player` before
// `thumbs`. The scene must already hold a player.
ShootingBot::ShootingBot() : player(FindFirst<FPSPlayer>()), thumbs(*player->controls) {}

void ShootingBot::Step() {
  ++frame;
  const std::vector<Quarry> quarry = LivingQuarry();
  ChooseTarget(quarry);
  if (target) Watch();
  // True from the sixteenth glimpse on, when the oldest is 15 frames old. It also guards Aim,
  // which reads the first two glimpses.
  const bool hasReacted = seen.size() > ReactionFrames;
  Shoot(hasReacted && Aim());
  Move(quarry);
}

void ShootingBot::ChooseTarget(const std::vector<Quarry>& quarry) {
  Ref<Object> best;
  float mostUrgent = 0;
  for (const Quarry& each : quarry) {
    if (Urgency(each) <= mostUrgent) continue;
    mostUrgent = Urgency(each);
    best = each.object;
  }
  // Glimpses of another creature would spoil the drift that Aim works out, and starting over makes
  // the bot need its reaction time again.
  if (!best || best != target) seen.clear();
  target = best;
}

// It finishes what it has begun, unless something else is much nearer.
float ShootingBot::Urgency(const Quarry& quarry) const {
  const float distance = Distance(quarry.object->Position(), Eye());
  const bool begun = quarry.object == target;
  // Zero never beats the starting value in ChooseTarget, so these are not picked. An unwanted
  // creature that was begun within range is still finished beyond it.
  if (quarry.harmless || (!quarry.wanted && !begun && distance > ThreatRange)) return 0;
  // A begun target 10 metres away scores 1.8 / 15 = 0.12. A fresh one must be nearer than about
  // 3.3 metres to beat that, which keeps the bot from wavering between two.
  return (begun ? 1.8F : 1) / (distance + 5);
}

void ShootingBot::Watch() {
  const Collider& box = *ChooseBox();
  seen.push_back({box.Center(), target->Position(), RadiusOf(box), CanHit(box)});
  if (seen.size() > ReactionFrames + 1) seen.pop_front();
}

// Gives the first head box that looks large enough and can be hit. Failing that it gives the
// creature's own collider, even out of reach, and the glimpse then records that it is not in
// sight.
Ref<Collider> ShootingBot::ChooseBox() const {
  for (const auto& box : target->GetAllInChildren<Collider>()) {
    if (box->object.tag != tags::AttackHead) continue;
    const bool large = AngleOf(RadiusOf(*box), Distance(box->Center(), Eye())) >= SmallestHead;
    if (large && CanHit(*box)) return box;
  }
  return target->Get<Collider>();
}

// Another creature in the way is as good as the target.
bool ShootingBot::CanHit(const Collider& box) const {
  return Distance(Eye(), box.Center()) < UsefulRange() &&
         !physics::Linecast(Eye(), box.Center(), layers::Solid);
}

// It aims where the target was, carried on by the way it was going.
bool ShootingBot::Aim() {
  const Glimpse& then = seen[0];
  // One frame's movement times the delay: a creature that moved 0.1 between the two oldest
  // glimpses is taken to be 1.5 further on by now.
  const Vec3 drift = (seen[1].position - then.position) * static_cast<float>(ReactionFrames);
  const Vec3 toward = then.aimPoint + drift - Eye();
  const Vec3 wanted = EulerAngles(LookRotation(toward));
  const Vec3 actual = player->cameraControl->object.EulerAngles();
  // Yaw comes first and pitch second, as Thumbs::Turn expects them.
  const Vec2 error(DeltaAngle(actual.y, wanted.y), DeltaAngle(actual.x, wanted.x));
  // Taking out a quarter at a time eases the sights in: an error of 8 degrees becomes 6, then 4.5,
  // if the target stands still.
  thumbs.Turn(error * AimGain);
  return then.inSight && glm::length(error) < AngleOf(then.radius, Length(toward)) + 1.5F;
}

void ShootingBot::Shoot(bool onTarget) {
  const WeaponBehavior& gun = Gun();
  // Five taps a second, for the buttons that must be let go in between.
  const bool tapping = frame % 12 < 6;
  // The queue is empty only without a target, since Watch has just added to it otherwise.
  const bool lull = seen.empty() ? !target : !seen.front().inSight;
  // In a lull a clip less than half full is topped up: with 30 to a clip, 14 left reloads and 15
  // does not.
  const bool low = gun.bulletsLeft == 0 || (lull && gun.bulletsLeft * 2 < gun.bulletsPerClip);
  thumbs.HoldFire(onTarget && gun.bulletsLeft > 0 && (!gun.semiAuto || tapping));
  thumbs.HoldReload(low && tapping);
}

void ShootingBot::Move(const std::vector<Quarry>& quarry) {
  if (frame % ReactionFrames == 0) {
    const float safeDistance = scenes::InSurvival() ? 8 : 14;
    const bool pressed = NearestDanger(quarry, Eye()) < safeDistance;
    const bool blind = !seen.empty() && !seen.front().inSight;
    const bool retreats = pressed && player->hitPoints < RetreatHealth;
    // Retreat goes before the search for a clear shot, and a zero heading stands still. Being
    // blind implies a glimpse, and so a target for WayToTarget to use.
    heading = retreats ? WayOut(quarry) : blind ? WayToTarget() : Vec3();
    heading = Sidestep(player->object.Position()).value_or(heading);
  }
  const float yaw = player->cameraControl->object.EulerAngles().y;
  // The heading is kept in world space, and the stick works relative to the view. Turning it back
  // by the yaw each frame holds the course while the camera turns: at a yaw of 90, a heading along
  // x becomes straight ahead.
  const Vec3 push = Euler(0, -yaw, 0) * heading;
  thumbs.Walk({push.x, push.z});
}

Vec3 ShootingBot::WayToTarget() const {
  const Vec3 feet = player->object.Position();
  for (const Vec3& corner : navigation::FindPath(feet, target->Position())) {
    // A corner almost underfoot, such as the path's own start, gives no steady direction and is
    // passed over. If no corner is left, the way is straight at the target.
    if (Length(Flat(corner - feet)) > 1.2F) return Normalized(Flat(corner - feet));
  }
  return Normalized(Flat(target->Position() - feet));
}

// The open direction that leads farthest from danger.
Vec3 ShootingBot::WayOut(const std::vector<Quarry>& quarry) const {
  constexpr int Directions = 12;
  constexpr float Stride = 5;
  const Vec3 waist = player->object.Position() + axis::Up;
  Vec3 best;
  float safest = 0;
  for (int i = 0; i < Directions; ++i) {
    const Vec3 way = Euler(0, 360.0F * static_cast<float>(i) / Directions, 0) * axis::Forward;
    // A sphere rather than a ray, so that a gap too narrow for a body does not count as open.
    if (physics::SphereCast(waist, 0.4F, way, Stride, layers::Walkable)) continue;
    const float safety = NearestDanger(quarry, waist + way * Stride);
    // The exchange stores the new maximum and hands back the old one, so `best` changes only on a
    // real gain. If each of the twelve ways is blocked, it stays zero and the bot stands still.
    if (safety > std::exchange(safest, std::max(safest, safety))) best = way;
  }
  return best;
}

Vec3 ShootingBot::Eye() const { return player->cameraControl->object.Position(); }

void LoadHuntingLevel(Session& session, std::string_view creature, int level, int gun) {
  // Written before the load, so that the new scene finds the choice from its first frame.
  store::SetString(keys::Animal, creature);
  store::SetInt(keys::G, gun);
  LevelSelection::Levelno = level;
  session.Load(scenes::Jungle);
  session.Frames();
}

void LoadSurvivalLevel(Session& session, int level, int gun) {
  store::SetInt(keys::SurvivalSelectLevel, level);
  store::SetInt(keys::G, gun);
  session.Load(scenes::Survival);
  session.Frames();
}

Outcome PlayShootingLevel(Session& session) {
  // The level's set-up takes its first frame.
  session.Frames();
  ShootingBot bot;
  const Ref<InputControl> controls = FindFirst<InputControl>();
  // 36,000 frames, which is ten minutes at 60 a second. Running out of them gives Stuck, as does a
  // scene without controls.
  const int64_t deadline = time::Frame() + PatienceFrames;
  while (controls && time::Frame() < deadline) {
    if (Panels().CompletePanel->ActiveSelf()) return Outcome::Won;
    if (Panels().GameOverPanel->ActiveSelf()) return Outcome::Lost;
    if (controls->IsActing()) {
      bot.Step();
      session.Frames();
    } else {
      // Fingers left down would go on holding the controls while a panel is being tapped.
      bot.LetGo();
      ClearTheWay(session);
    }
  }
  return Outcome::Stuck;
}

}  // namespace fern::playtest
