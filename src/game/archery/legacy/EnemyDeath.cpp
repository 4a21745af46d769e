// What a walker leaves behind.
#include "engine/render/Renderer.h"
#include "game/archery/Arrow.h"
#include "game/archery/MainGameData.h"
#include "game/archery/legacy/ArrowHits.h"
#include "game/archery/legacy/Enemy.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Spawner.h"

namespace fern {
namespace {

// Twins are found by name anywhere below the body, so the ragdoll's hierarchy need not match the
// walker's. A part without a twin is passed over, but its children are still tried. An arrow is
// skipped with all its children.
void CopyPose(const Object& from, Object& body) {
  for (const Object* part : from.Children()) {
    if (part->Get<Arrow>()) continue;
    if (const Ref<Object> twin = body.FindDescendant(part->name)) {
      twin->SetPose(part->Position(), part->Rotation());
    }
    CopyPose(*part, body);
  }
}

}  // namespace

// It is there until the frame ends, and must not pay twice in that time.
void Enemy::die() {
  if (std::exchange(dead, true)) return;
  // A walker that is thawing counts as unfrozen here and falls as a ragdoll. With neither freeze
  // nor a ragdoll, nothing is left behind.
  if (ragdoll && (!freeze || unfreezing)) {
    LeaveRagdoll();
  } else if (freeze) {
    Shatter();
  }
  manager->coins += coins;
  if (!showingKillCam) Spawn(coinEffect, object.Position() + axis::Up * 1.5F);
  // checkEnemies looks for entries that are not yet dead, so this one has to be marked first, or
  // the last kill would not end the level.
  spawner->enemies.at(spawnerIndex).dead = true;
  manager->checkEnemies();
  Destroy(object);
}

void Enemy::LeaveRagdoll() {
  Object& body = Spawn(ragdoll, object.Position(), object.Rotation());
  CopyPose(object, body);
  // Arrows move to the ragdoll before the walker is destroyed. One stuck in a part that PartFor
  // doesn't know stays on the walker and goes with it.
  for (const Ref<Arrow> arrow : object.GetAllInChildren<Arrow>()) {
    const Ref<Object> part = body.Get<Ragdoll>()->PartFor(arrow->object.Parent()->name);
    if (part) arrow->object.SetParent(part);
  }
}

void Enemy::Shatter() {
  for (const Object* piece : Spawn(iceFractured, object.Position(), object.Rotation()).Children()) {
    if (const Ref<Renderer> ice = piece->Get<Renderer>()) {
      ice->material.color = manager->data->iceColor;
    }
  }
  for (const Ref<Arrow> arrow : object.GetAllInChildren<Arrow>()) Dislodge(*arrow);
}

void Ragdoll::OnCreate() {
  const float pitch = Random().Range(-randomRotation, randomRotation);
  // Yaw gets a quarter of the pitch's range: a randomRotation of 20 tilts by up to 20 degrees and
  // turns by up to 5.
  const float yaw = Random().Range(-randomRotation, randomRotation) / 4;
  object.SetRotation(Euler(object.EulerAngles() + Vec3(pitch, yaw, 0)));
  Destroy(object, lifetime);
}

Ref<Object> Ragdoll::PartFor(std::string_view name) const {
  if (name == "legs collider") return legs;
  if (name == "chest") return chest;
  return name == "head_end" ? head : nullptr;
}

}  // namespace fern
