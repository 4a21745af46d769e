/*
 * Sets up a hunt and supplies its creatures. DrawStartArea must choose j before AssignPlayerPoint
 * opens that area, because opening it fills First_SpawnPoints for the targets and New_SpawnPoints
 * for the other species. The spawning methods draw from those two lists, so they come afterwards,
 * and Animal must have set the target template by then. Wave creatures stay out of dinoList, which
 * is for waking the first ones together.
 */
#include "game/levelflow/HuntingGround.h"

#include "engine/store/Store.h"
#include "game/combat/creatures/CreatureActions.h"
#include "game/levelflow/SceneComponents.h"
#include "game/shared/CreatureRoster.h"
#include "game/shared/Keys.h"
#include "kit/CameraControl.h"

namespace fern {
namespace {

void HoldBack(Object& waiting) {
  creature::SwitchOffCamera(waiting);
  waiting.SetActive(false);
}

}  // namespace

void HuntingGround::Animal() {
  // A stored name that yields no index leaves the former target in place. Template and index
  // change together, since DrawOtherSpecies leaves out the target by its index.
  if (const auto index = CreatureIndex(store::GetString(keys::Animal))) {
    AnimalToBeSpawned = DinoNames.at(*index);
    SelectedDinoIndex = *index;
  }
}

void HuntingGround::DrawStartArea() {
  j = Random().Index(PlayerSpawnpoint.size() - 1);
  TreeDirection::treeRotationIndex = j;
}

void HuntingGround::AssignPlayerPoint() {
  if (j < std::ssize(StartYaws)) OpenStartArea();
  currentPlayerSpawnPoint = PlayerSpawnpoint.at(j);
  Player->SetPose(currentPlayerSpawnPoint->Position(), currentPlayerSpawnPoint->Rotation());
}

void HuntingGround::OpenStartArea() {
  const std::array areas{SpawnPointOne, SpawnPointTwo, SpawnPointThree, SpawnPointFour};
  const std::vector<int> othersFrom[] = {
      {26, 27, 28, 29}, {26, 27, 28, 29}, {24, 25}, {25, 27, 28}};
  playerRotationPoint->Place(startRotationPoint.at(j), StartYaws.at(j));
  areas.at(j)->SetActive(true);
  // Both lists are appended to without being cleared, so a second call would add the points again.
  // With j = 2 the others get SpawnPoints 24 and 25.
  for (const int index : othersFrom[j]) New_SpawnPoints.push_back(SpawnPoints.at(index));
  for (Object* point : areas.at(j)->Children()) First_SpawnPoints.emplace_back(point);
}

void HuntingGround::SpawnFirstCreatures(const HuntingLevel& level) {
  if (level.placing == TargetPlacing::SecondPoint) {
    // Not enlisted, so this creature is neither held back nor woken later.
    SpawnAt(AnimalToBeSpawned, *First_SpawnPoints.at(1));
    return;
  }
  for (int k = 0; k < level.firstTargets; ++k) {
    const bool drawn = level.placing == TargetPlacing::FreePoints;
    Object& point = drawn ? DrawFreePoint() : *First_SpawnPoints.at(k);
    // A point with a child counts as taken.
    Enlist(SpawnAt(AnimalToBeSpawned, point, drawn ? &point : nullptr));
  }
  for (int k = 0; k < level.firstOthers; ++k) {
    const bool drawn = level.othersFrom == HuntingLevel::Anywhere;
    // With othersFrom 2 and two others, they stand on points 2 and 3.
    Object& point = drawn ? AnyOf(New_SpawnPoints) : *First_SpawnPoints.at(level.othersFrom + k);
    Enlist(SpawnAt(DrawOtherSpecies(), point));
  }
}

void HuntingGround::Enlist(Object& creature) {
  // The list is still empty for the first creature, which is therefore left active. The check has
  // to come before the adding.
  if (!dinoList.empty()) HoldBack(creature);
  dinoList.emplace_back(creature);
}

void HuntingGround::WakeFirstCreatures() const {
  for (const auto& creature : dinoList) {
    if (creature) creature->SetActive(true);
  }
}

void HuntingGround::SpawnTarget() {
  creature::SwitchOffCamera(SpawnAt(AnimalToBeSpawned, AnyOf(First_SpawnPoints)));
}

void HuntingGround::SpawnOtherSpecies() {
  // Drawn in its own statement to fix the order of the two random draws; as arguments of one call
  // they would have no set order.
  Object& point = AnyOf(New_SpawnPoints);
  creature::SwitchOffCamera(SpawnAt(DrawOtherSpecies(), point));
}

Object& HuntingGround::SpawnAt(const Template& creature, const Object& point, Ref<Object> parent) {
  TempDinoSpawn = Spawn(creature, point.Position(), point.Rotation(), parent);
  return *TempDinoSpawn;
}

Object& HuntingGround::AnyOf(const std::vector<Ref<Object>>& points) {
  RandomPos = Random().Index(points.size());
  return *points.at(RandomPos);
}

Object& HuntingGround::DrawFreePoint() {
  std::vector<Ref<Object>> free = First_SpawnPoints;
  // SpawnFirstCreatures makes a drawn target the child of its point, and that marks the point as
  // taken. When none is free, the draw covers all points again.
  std::erase_if(free, [](Ref<Object> point) { return point->ChildCount() > 0; });
  return AnyOf(free.empty() ? First_SpawnPoints : free);
}

const Template& HuntingGround::DrawOtherSpecies() {
  // Draws from one entry fewer and steps over the target. With eight templates and index 3
  // selected, a draw of 2 stays 2, 3 becomes 4 and 6 becomes 7.
  const int drawn = Random().Index(DinoNames.size() - 1);
  indexCheck = drawn < SelectedDinoIndex ? drawn : drawn + 1;
  return DinoNames.at(indexCheck);
}

}  // namespace fern
