#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/levelflow/LevelTables.h"

namespace fern {

class CameraPlacement;

// The four start areas of the jungle, and the bringing of creatures into the chosen one.
struct HuntingGround {
  // Where the player looks at the start, by start area.
  static constexpr std::array<float, 4> StartYaws{-30, 30, -120, 150};

  // The creature templates in roster order.
  std::vector<Template> DinoNames;
  // Entries 24 to 29 are where the other species appear.
  std::vector<Ref<Object>> SpawnPoints;
  // The start areas; their children are where the targets appear.
  Ref<Object> SpawnPointOne;
  Ref<Object> SpawnPointTwo;
  Ref<Object> SpawnPointThree;
  Ref<Object> SpawnPointFour;
  // By start area. The last start point is never drawn.
  std::vector<Ref<Object>> PlayerSpawnpoint;
  std::vector<Ref<Object>> startRotationPoint;
  Ref<CameraPlacement> playerRotationPoint;
  Ref<Object> Player;

  // The level's target kind.
  Template AnimalToBeSpawned;
  int SelectedDinoIndex = 0;
  // The chosen start area.
  int j = 0;
  Ref<Object> currentPlayerSpawnPoint;
  std::vector<Ref<Object>> First_SpawnPoints;
  std::vector<Ref<Object>> New_SpawnPoints;
  // The first creatures; all but the first of them wait for the start button.
  std::vector<Ref<Object>> dinoList;
  // The last draws of a spawn point and of another species, and the last creature spawned.
  int RandomPos = 0;
  int indexCheck = 0;
  Ref<Object> TempDinoSpawn;

  // Takes the target kind from the player's choice.
  void Animal();
  void DrawStartArea();
  void AssignPlayerPoint();
  void SpawnFirstCreatures(const HuntingLevel& level);
  void WakeFirstCreatures() const;

  // One creature of a wave.
  void SpawnTarget();
  void SpawnOtherSpecies();

 private:
  void OpenStartArea();
  Object& SpawnAt(const Template& creature, const Object& point, Ref<Object> parent = {});
  Object& AnyOf(const std::vector<Ref<Object>>& points);
  Object& DrawFreePoint();
  const Template& DrawOtherSpecies();
  void Enlist(Object& creature);
};

}  // namespace fern
