#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Scene.h"

namespace fern {

class TDManager;

// Puts the creatures on their paths, and turns the level's root, with the archer and the camera on
// it, so that its x axis runs down the path in use.
class TDDinoSpawner : public Component {
 public:
  Vec3 towerPosition;
  float startWait = 0;
  // The fifth is the tutorial's.
  std::vector<Template> Enemies;
  // One of each for every path.
  std::vector<Ref<Object>> SpawnPoints;
  std::vector<Ref<Object>> Warnings;

  // The kind that comes next, and the path (1 to 3) of the latest.
  int DinoNum = 0;
  int CurrentPath = 1;
  Ref<Object> TargetEnemy;

  // What a copy of that name is scaled to; empty for one that keeps its template's scale.
  static std::optional<float> ScaleOf(std::string_view objectName);

  void SpawnDino(int SpawnPointNum, int SpawnEnemyNum);
  void SpawnDinoOnPath(int path);
  void SpawnDinoOnPath1() { SpawnDinoOnPath(1); }
  void SpawnDinoOnPath2() { SpawnDinoOnPath(2); }
  void SpawnDinoOnPath3() { SpawnDinoOnPath(3); }
  void UpdateRangeWarnings(int targetwarnings);
  Object& CurrentSpawnPoint() const { return *SpawnPoints.at(CurrentPath - 1); }

 private:
  void OnStart() override { Start(SpawnFirst()); }
  void OnFrame() override;

  Routine SpawnFirst();
  void ChooseTarget();
  void FaceCurrentPath();

  Ref<TDManager> manager;
  std::optional<Quat> TargetRotation;
};

}  // namespace fern
