/*
 * Sends the walkers of the list one by one and turns its own object towards the lane under threat.
 * Spawn gives each walker its list index, by which Enemy::die later marks the entry dead, and its
 * lane, which the turning reads back. Every frame GetTargetEnemy picks a walker,
 * AssignTargetRotation derives a heading and a range warning from its lane, and OnFrame eases
 * towards that heading.
 */
#include "game/archery/legacy/Spawner.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "game/archery/MainGameData.h"
#include "game/archery/SpawnPaths.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/NewEnemyPopup.h"

namespace fern {

void Spawner::OnCreate() {
  manager = object.Get<Manager>();
  // Until there is a first target, the object keeps the heading it was placed with.
  targetRotation = object.Rotation();
}

Routine Spawner::SendWave() {
  if (showRangeWarning) updateRangeWarning(0);
  co_await Seconds(startWait);
  for (int i = 0; i < std::ssize(enemies); ++i) {
    Spawn(i);
    // An entry's delay runs after its own walker, before the next one.
    co_await Seconds(enemies[i].delay);
  }
}

Enemy& Spawner::Spawn(int i) {
  const enemy& entry = enemies.at(i);
  const Object& start = *spawnpoints.at(entry.spawnPointIndex).spawnPoint;
  // The qualifier is needed because the member Spawn hides the free function.
  Enemy& walker = *fern::Spawn(entry.enemyPrefab, start.Position(), start.Rotation()).Get<Enemy>();
  walker.spawnPoint = entry.spawnPointIndex;
  walker.spawnerIndex = i;
  walker.lastEnemy = i + 1 == std::ssize(enemies);
  ++manager->spawnedEnemies;
  if (entry.newEnemy) NewEnemy(i, walker);
  return walker;
}

// The row is hidden while the kill camera runs.
void Spawner::NewEnemy(int i, const Enemy& walker) {
  const enemy& entry = enemies[i];
  Object& copy = fern::Spawn(newEnemyButton, *Find("new enemy buttons", Hidden::Include));
  copy.FindChild("Character image")->Get<Image>()->sprite = entry.smallImage;
  NewEnemyPopup& popup = *copy.Get<NewEnemyPopup>();
  popup.bigImage = entry.bigImage;
  popup.enemyName = entry.name;
  popup.description = entry.description;
  // The popup keeps its own stats, so it can be opened after the walker has died.
  popup.enemy = walker;
  popup.popupAnimator = newEnemyPopupAnimator;
}

void Spawner::closeNewEnemyPopup() {
  time::SetScale(1);
  newEnemyPopupAnimator->SetBool("visible", false);
}

void Spawner::OnFrame() {
  GetTargetEnemy();
  if (targetEnemy) AssignTargetRotation();
  // A share of the turn that remains, so the motion slows as it nears the heading.
  const float share = manager->data->camRotationSpeed * time::Delta();
  object.SetRotation(Slerp(object.Rotation(), targetRotation, share));
}

// The nearest; but any that still moves comes before any that is frozen.
void Spawner::GetTargetEnemy() {
  std::optional<std::pair<bool, float>> best;
  ForEachLive<Enemy>([&](Enemy& walker) {
    // Pairs compare the flag first, and false sorts before true: a moving walker at 30 beats a
    // frozen one at 5. On a tie the first one found stays.
    const std::pair rank{walker.freeze, Distance(walker.object.Position(), towerPosition)};
    if (rank.second <= TooNearToFace || (best && rank >= *best)) return;
    best = rank;
    targetEnemy = walker;
  });
}

void Spawner::AssignTargetRotation() {
  const spawnpoint& lane = spawnpoints.at(targetEnemy->spawnPoint);
  targetRotation = FacingPath(object, *lane.spawnPoint);
  // Skipped while the lane's warning is already showing, so the warnings aren't set again every
  // frame.
  if (showRangeWarning && lane.warning && !lane.warning->ActiveSelf()) {
    updateRangeWarning(targetEnemy->spawnPoint);
  }
}

void Spawner::updateRangeWarning(int targetWarning) {
  for (int i = 0; i < std::ssize(spawnpoints); ++i) {
    if (spawnpoints[i].warning) {
      // Turning on one lane's warning turns off the others.
      spawnpoints[i].warning->SetActive(i == targetWarning);
    } else {
      log::Warning("Range warning missing");
    }
  }
}

}  // namespace fern
