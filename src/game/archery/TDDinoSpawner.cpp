/*
 * Spawns creatures and turns its own object to face the path in use. SpawnFirst brings the first
 * one; after that the manager calls SpawnDinoOnPath following each reported kill. That call
 * records CurrentPath, which the turn and the warnings follow on every frame. Paths count from 1
 * but the lists of points and warnings from 0, hence the conversions by one.
 */
#include "game/archery/TDDinoSpawner.h"

#include <limits>

#include "engine/physics/RigidBody.h"
#include "game/archery/SpawnPaths.h"
#include "game/archery/TDDinoAI.h"
#include "game/archery/TDManager.h"
#include "game/archery/Tutorial.h"

namespace fern {
namespace {

// Matched against the whole name of the spawned copy, suffix included.
constexpr std::pair<std::string_view, float> Scales[] = {
    {"Spinosaurus(Clone)", 0.7F},  {"Carnotaurus(Clone)", 0.65F}, {"Apatosaurus(Clone)", 0.9F},
    {"Ankylosaurus(Clone)", 0.7F}, {"Stegosaurus(Clone)", 0.8F},  {"Tiranosaurus(Clone)", 0.6F},
    {"Triceratops(Clone)", 1},     {"Velociraptor(Clone)", 1},
};
constexpr int TutorialKind = 4;
constexpr int PathCount = 3;
constexpr float TurnRate = 5;

bool IsGoblin(const Object& spawned) {
  return spawned.name == "Gb_Scout(Clone)" || spawned.name == "Orc Slinger - Green(Clone)";
}

}  // namespace

std::optional<float> TDDinoSpawner::ScaleOf(std::string_view objectName) {
  for (const auto& [name, scale] : Scales) {
    if (name == objectName) return scale;
  }
  return {};
}

Routine TDDinoSpawner::SpawnFirst() {
  manager = object.Get<TDManager>();
  if (InArcheryTutorial()) {
    co_await Seconds(0.5F);
    DinoNum = TutorialKind;
    SpawnDinoOnPath2();
    co_return;
  }
  co_await Seconds(startWait);
  manager->DrawNextDino();
  // This takes an index from 0, so 1 lights the warning of path 2 until FaceCurrentPath corrects
  // it.
  UpdateRangeWarnings(1);
  // TDManager fills StartPath in its OnStart, so it must be read after that has run. A number
  // outside 1 to 3 spawns nothing.
  if (manager->StartPath >= 1 && manager->StartPath <= PathCount)
    SpawnDinoOnPath(manager->StartPath);
}

void TDDinoSpawner::SpawnDino(int SpawnPointNum, int SpawnEnemyNum) {
  const Object& point = *SpawnPoints.at(SpawnPointNum);
  Object& dino = Spawn(Enemies.at(SpawnEnemyNum), point.Position(), point.Rotation());
  if (const auto scale = ScaleOf(dino.name)) dino.SetLocalScale(*scale);
  if (!IsGoblin(dino)) {
    // Whatever is not a goblin must carry a TDDinoAI; nothing checks for it here.
    TDDinoAI& ai = *dino.Get<TDDinoAI>();
    ai.SetEnabled(true);
    ai.spawnerIndex = SpawnPointNum;
  }
  if (const Ref<RigidBody> body = dino.Get<RigidBody>()) {
    // Physics may move it only up and down, so a push cannot shove it off its path.
    body->freezePosition = {true, false, true};
    body->freezeRotation = true;
  }
}

void TDDinoSpawner::SpawnDinoOnPath(int path) {
  SpawnDino(path - 1, DinoNum);
  manager->CurrentSpawnPoint(path);
  // Changed only after the spawn, as at() throws for a missing point or kind. A double spawn on 1
  // and 3 leaves 3 here, so the rig turns to path 3.
  CurrentPath = path;
}

void TDDinoSpawner::UpdateRangeWarnings(int targetwarnings) {
  for (int i = 0; i < std::min(std::ssize(SpawnPoints), std::ssize(Warnings)); ++i) {
    if (Warnings[i]) {
      Warnings[i]->SetActive(i == targetwarnings);
    } else {
      log::Warning("Warning is missing");
    }
  }
}

void TDDinoSpawner::OnFrame() {
  ChooseTarget();
  // The target only tells that a creature is far enough out to turn for; the direction comes from
  // CurrentPath.
  if (TargetEnemy) FaceCurrentPath();
  if (!TargetRotation) return;
  // Each frame covers a share of the angle that remains, a tenth at 0.02 seconds a frame, so the
  // turn slows as it nears its end.
  object.SetRotation(Slerp(object.Rotation(), *TargetRotation, time::Delta() * TurnRate));
}

void TDDinoSpawner::ChooseTarget() {
  float nearest = std::numeric_limits<float>::infinity();
  ForEachLive<TDDinoAI>([&](TDDinoAI& dino) {
    const float distance = Distance(dino.object.Position(), towerPosition);
    if (distance <= TooNearToFace || distance >= nearest) return;
    nearest = distance;
    TargetEnemy = dino.object;
  });
}

void TDDinoSpawner::FaceCurrentPath() {
  TargetRotation = FacingPath(object, CurrentSpawnPoint());
  const Ref<Object> warning = Warnings.at(CurrentPath - 1);
  if (warning && !warning->ActiveSelf()) UpdateRangeWarnings(CurrentPath - 1);
}

}  // namespace fern
