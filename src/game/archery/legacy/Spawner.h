#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace fern {

class Animator;
class Enemy;
class Manager;

// An entry of the wave.
struct enemy {
  int spawnPointIndex = 0;
  // Carries an Enemy.
  Template enemyPrefab;
  // Seconds until the next one.
  float delay = 0;
  // Whether a button offers to introduce it, and with what.
  bool newEnemy = false;
  Sprite bigImage;
  Sprite smallImage;
  std::string name;
  std::string description;
  bool dead = false;
};

struct spawnpoint {
  Ref<Object> spawnPoint;
  // Shown while the archer faces this lane.
  Ref<Object> warning;
};

// Sends the wave, and turns its object, which carries the archer and the camera, to the lane of the
// nearest walker.
class Spawner : public Component {
 public:
  std::vector<spawnpoint> spawnpoints;
  std::vector<enemy> enemies;
  Vec3 towerPosition;
  float startWait = 0;
  // Carries a NewEnemyPopup, and has a child "Character image".
  Template newEnemyButton;
  Ref<Animator> newEnemyPopupAnimator;
  bool showRangeWarning = false;

  Ref<Enemy> targetEnemy;

  Enemy& Spawn(int i);
  void closeNewEnemyPopup();

 private:
  void OnCreate() override;
  void OnStart() override { Start(SendWave()); }
  void OnFrame() override;

  Routine SendWave();
  void NewEnemy(int i, const Enemy& walker);
  void GetTargetEnemy();
  void AssignTargetRotation();
  void updateRangeWarning(int targetWarning);

  Ref<Manager> manager;
  Quat targetRotation;
};

}  // namespace fern
