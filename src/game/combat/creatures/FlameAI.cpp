/*
 * Drives a survival creature that breathes fire, and the flames it sends out. Each frame a normal
 * one hunts with its agent, while the boss watches from where it stands, and for both a sight ray
 * decides when to take the firing pose. `SpawnVFX` creates the flame and ties its jets to the
 * mouth. The flame's front then flies on alone until it meets the player or a sight blocker or
 * uses up its reach, and a landing effect settles on the ground.
 */
#include "game/combat/creatures/FlameAI.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"
#include "kit/FPSPlayer.h"

namespace fern {
namespace {

constexpr std::string_view IdlePose = "idle";
constexpr std::string_view RoarPose = "Roar";
constexpr std::string_view AttackPose = "attack";
constexpr std::string_view WalkPose = "walk";

constexpr float BiteRange = 3;
// A ray from the feet would end at the first bump in the ground.
constexpr float SightHeight = 1;

// Sight passes through triggers, the map's unseen walls and the creature's own hit boxes.
std::optional<RayHit> Look(Object& creature, Vec3 from, Vec3 direction, float range) {
  const LayerMask seen = layers::Shootable | LayerBit(layers::Player);
  return physics::Raycast(from, direction, range, CastFilter::Solids(seen, creature));
}

bool IsPlayer(const Collider& collider) { return collider.object.tag == tags::Player; }

}  // namespace

void FlameAI::OnStart() {
  level.Find();
  hitDamageHead = level.Shares().head;
  hitDamageBody = level.Shares().body;
  HealthBar->SetFillAmount(1);
  TakePose(IdlePose);
  // `at` throws on an empty list, so at least one effect has to be set.
  effectToSpawn = VFXs.at(0);
  if (scenes::InSurvival()) feedback.TakeSlots(shotTextCounter, scoreTextCounter);
}

void FlameAI::OnFrame() {
  feedback.FindSlots(shotTextCounter, scoreTextCounter);
  const bool playerIsDead = level._arcademodemanager->display.HealthSlider->Value() < 0.01F;
  // The player stays dead frame after frame, and the exchange keeps the removal from being ordered
  // more than once.
  if (playerIsDead && !std::exchange(leaving, true)) Destroy(object, 4);
  DinoSelected == Dinotype::BossDino ? Watch() : Hunt();
}

void FlameAI::Hunt() {
  const float d = Distance(object.Position(), player->Position());
  if (DinoShot) {
    // A shot creature chases from whatever distance until it is nearer than 29. Then the flag
    // drops, and the distance bands below take over on the next frame.
    DinoShot = d >= 29;
    if (DinoShot) Chase();
  } else if (d <= BiteRange) {
    creature::Face(object, player->Position());
    Stand(AttackPose);
  } else if (d <= 14) {
    LookForPlayer();
  } else if (d >= 30) {
    // Getting 30 or more away heals it completely.
    HealthBar->SetFillAmount(1);
    Stand(IdlePose);
  } else if (d > 15) {
    // At 14.5 no branch applies, and the creature goes on with what it was doing.
    Chase();
  }
}

void FlameAI::LookForPlayer() {
  const auto hit = Look(object, object.Position() + axis::Up * SightHeight, object.Forward(), 10);
  // The ray reaches 10, but this is called from up to 14. When it meets nothing, the last pose and
  // destination stay in force.
  if (!hit) return;
  // An obstacle in the way, or a player already at biting range, makes it move instead of fire.
  if (!IsPlayer(*hit->collider) || hit->distance <= BiteRange) return Chase();
  agent->SetEnabled(false);
  log::Debug("{}", hit->object->name);
  Fire();
}

void FlameAI::Watch() {
  object.LookAt(player->Position());
  rayCaster->LookAt(player->Position());
  // A hit sets `DinoActive`, which stretches the boss's sight from 30 to 200.
  const auto hit = Look(object, rayCaster->Position(), rayCaster->Forward(), DinoActive ? 200 : 30);
  if (!hit) return;
  if (!DinoActive) log::Debug("{}", hit->object->name);
  if (IsPlayer(*hit->collider)) {
    if (DinoActive) log::Debug("Must Fire");
    return Fire();
  }
  TakePose(IdlePose);
  if (!DinoActive) log::Debug("notFiring......1");
  // Cover calms the boss: its sight is back to 30 until the flag is set again.
  if (hit->collider->object.layer == layers::SightBlocker) DinoActive = false;
}

void FlameAI::Chase() {
  log::Debug("slides");
  agent->SetEnabled(true);
  agent->SetDestination(player->Position());
  agent->speed = 4;
  TakePose(WalkPose);
}

void FlameAI::Stand(std::string_view pose) {
  agent->SetEnabled(false);
  TakePose(pose);
}

void FlameAI::Fire() {
  const Vec3 relativePos = player->Position() - object.Position();
  if (DinoSelected == Dinotype::NormalDino && Length(relativePos) > 40) return;
  object.SetRotation(LookRotation(relativePos));
  TakePose(RoarPose);
}

void FlameAI::TakePose(std::string_view pose) {
  // The four parameters exclude one another, so the chosen pose goes on and the other three go
  // off.
  for (const auto other : {IdlePose, RoarPose, AttackPose, WalkPose}) {
    anim->SetBool(other, other == pose);
  }
}

void FlameAI::SpawnVFX() {
  Next();
  if (firePoint) {
    Object& flame = Spawn(effectToSpawn, firePoint->Position(), object.Rotation());
    flame.LookAt(player->Position());
    for (const auto& jet : flame.GetAllInChildren<FlameJet>()) {
      jet->mouth = firePoint;
      jet->body = object;
    }
  } else {
    Spawn(effectToSpawn);
  }
}

// The last effect comes twice in a row.
void FlameAI::Next() {
  // With two effects and `count` at 0, the next calls give 1, 2 and 0. That selects the second
  // effect, keeps it at 2, which is past the end, and then returns to the first.
  if (++count > std::ssize(VFXs)) count = 0;
  if (count < std::ssize(VFXs)) effectToSpawn = VFXs[count];
}

void FlameAI::TakeHit(HitZone zone) {
  if (!bodyDeathBool) return;
  DinoActive = true;
  feedback.Show(zone, PointsFor(HitZone::Body));
  feedback.Bleed(object);
  // Nothing here lowers the bar, so the caller must have done it before.
  if (creature::IsEmpty(*HealthBar)) Die(zone);
}

void FlameAI::Die(HitZone zone) {
  isDead = true;
  bodyDeathBool = false;
  CountSurvivalKill(zone);
  store::AddInt(keys::TotalXP, ExperienceFor(zone));
  // The boss's behaviour never uses the agent, so only the walking kind has to be stopped.
  if (DinoSelected == Dinotype::NormalDino) agent->speed = 0;
  // `Watch` and `Fire` aim at the player's height too and can leave the body tilted.
  object.SetRotation({});
  anim->Play("Death");
  creature::SetKinematic(object, true);
  creature::HideDisplay(*HealthBar);
  creature::SwitchOffMinimapMarker(object);
  SetEnabled(false);
  Destroy(object, 1);
}

void FlameDamage::OnFrame() {
  const float step = speed * time::Delta();
  object.Translate(axis::Forward * step);
  reach -= step;
  if (reach <= 0) BurnOut();
}

void FlameDamage::OnTriggerEnter(Collider& other) {
  // `BurnOut` disables the component but leaves the object, and this check keeps a spent flame
  // from biting again.
  if (!Enabled()) return;
  if (IsPlayer(other)) {
    other.object.GetInParents<FPSPlayer>()->ApplyDamage(LevelLink::BiteDamage);
    BurnOut();
  } else if (other.object.layer == layers::SightBlocker) {
    BurnOut();
  }
}

void FlameDamage::BurnOut() {
  SetEnabled(false);
  for (const auto& flames : object.GetAllInChildren<ParticleSystem>()) flames->Stop();
  // Comes after the stop above, which also reaches landing particles below this object; `Land`
  // then starts them.
  if (const auto landing = object.GetInChildren<FlameLanding>()) landing->Land();
}

void FlameJet::OnLateFrame() {
  if (!mouth || !body) return;
  // Kept from the first late frame as the jet's turn relative to the body. With the body at 90
  // degrees and the jet at 100 about the same axis, the offset is 10, so a body at 120 puts the
  // jet at 130.
  if (!aimInBody) aimInBody = glm::inverse(body->Rotation()) * object.Rotation();
  object.SetPosition(mouth->Position());
  object.SetRotation(body->Rotation() * *aimInBody);
}

void FlameLanding::OnStart() {
  const auto ground = physics::Raycast(object.Position(), object.Forward(), reach,
                                       CastFilter::Solids(layers::Solid));
  if (!ground) return;
  crossing = ground->point;
  // Times the landing to a front moving at `speed`: ground 12 away at speed 6 gives 2 seconds.
  // Without ground ahead `crossing` stays empty, and only `Land` can bring the effect down.
  wait = ground->distance / speed;
}

void FlameLanding::OnFrame() {
  wait -= time::Delta();
  if (crossing && wait <= 0) LandAt(*crossing);
}

void FlameLanding::Land() {
  if (!Enabled()) return;
  // From above, in case the front has gone down into a slope.
  constexpr float Drop = 6;
  // Starting 6 above and reaching 12, the ray covers 6 on either side of the object's height. If
  // it finds no ground, there is no landing.
  const auto ground = physics::Raycast(object.Position() + axis::Up * Drop, -axis::Up, Drop * 2,
                                       CastFilter::Solids(layers::Solid));
  if (ground) LandAt(ground->point);
}

void FlameLanding::LandAt(Vec3 point) {
  // Switched off first, so that the timer and `Land` can't both land it.
  SetEnabled(false);
  // Leaves its parent, so the effect stays where it landed if that object moves on.
  object.SetParent(object.Parent()->Parent());
  object.SetPosition(point);
  object.SetRotation({});
  for (const auto& flames : object.GetAllInChildren<ParticleSystem>()) flames->Play();
}

}  // namespace fern
