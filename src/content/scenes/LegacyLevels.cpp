// The two levels and the tutorial.
#include <set>

#include "content/art/effects/Effects.h"
#include "content/art/places/Places.h"
#include "content/art/places/Props.h"
#include "content/art/places/Tower.h"
#include "content/scenes/Legacy.h"
#include "content/scenes/TowerGrounds.h"
#include "content/screens/legacy/LegacyScreens.h"
#include "content/sounds/LevelSounds.h"
#include "content/templates/Archer.h"
#include "content/templates/StrawTarget.h"
#include "content/templates/Walkers.h"
#include "engine/physics/Collider.h"
#include "game/archery/legacy/Dressing.h"
#include "game/archery/legacy/Manager.h"
#include "game/archery/legacy/Tutorial.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

using enum art::WalkerKind;

// The rig starts out facing the first.
constexpr float Lanes[] = {places::PathHeadings[1], places::PathHeadings[0],
                           places::PathHeadings[2]};
constexpr float FordDistance = 25;

// One walker of a wave. The lane is an index into Lanes, so it must be 0 to 2, and 0 is the path
// the rig faces at the start.
struct Arrival {
  art::WalkerKind kind;
  int lane;
  // Seconds until the next.
  float delay;
};

// The plan for one level, read by BuildLevel and AddSpawner.
struct Level {
  std::vector<Arrival> wave;
  // Those met in an earlier level need no introduction.
  std::set<art::WalkerKind> known;
  bool hasFord = false;
};

// Level 1 is at index 0. The last arrival in each wave has a delay of 0, as nobody follows it.
const Level Levels[] = {
    // clang-format off
    {.wave = {{Runner, 0, 6}, {Runner, 0, 6}, {Runner, 1, 5}, {Grunt, 1, 8}, {Runner, 0, 1},
              {Runner, 0, 7}, {Grunt, 2, 4}, {Grunt, 0, 0}}},
    {.wave = {{Runner, 0, 3}, {Grunt, 0, 6}, {Runner, 2, 4}, {Brute, 0, 9}, {Runner, 1, 0.6F},
              {Runner, 1, 0.6F}, {Runner, 1, 6}, {Grunt, 2, 3}, {Grunt, 0, 5}, {Brute, 1, 3},
              {Runner, 0, 4}, {Brute, 0, 0}},
     .known = {Runner, Grunt},
     .hasFord = true},
    // clang-format on
};

// The damping is in game time, which the kill camera slows.
void AddCamera(Object& rig) {
  FollowArrow& follow = AddTowerCamera(rig);
  follow.distance = 7;
  follow.height = 2;
  follow.heightDamping = 30;
  follow.rotationDamping = 0.5F;
}

// The part that the levels and the tutorial share. It returns the manager with its data and tower
// set; the caller adds the targets or the spawner, then the screen.
Manager& AddTower() {
  places::TowerValley().Build();
  SetArrowLayers();
  AddPlainMusic(sounds::Place::Tower);
  Object& rig = NewObject("Manager");
  AddCamera(rig);
  AddArcherPost(rig, "Character position");
  auto& level = rig.Add<Manager>();
  level.data = &ArcheryData();
  level.tower = Place(places::Tower());
  level.towerFractured = Sounding(places::BrokenTower(), sounds::TowerFall());
  return level;
}

// Lies across the first lane only, turned to that lane's heading.
void AddFord() {
  Object& ford = NewObject("Ford", OnPath(Lanes[0], FordDistance), Euler(0, Lanes[0], 0));
  ford.Add<WaterEffect>().water = places::AddFord(ford);
  ford.layer = layers::Water;
  // A tenth smaller than the water in length and width, so that contact begins a little inside the
  // bank, and twice its height.
  ford.Add<Collider>(Collider::Box{places::FordSize * Vec3(0.9F, 2, 0.9F)});
  ford.Add<WaterSplash>().splashEffect = Fleeting(art::Splash(), 2);
}

Spawner& AddSpawner(Object& rig, const Level& plan) {
  auto& spawner = rig.Add<Spawner>();
  spawner.startWait = 2;
  spawner.showRangeWarning = true;
  // Pushed in the order of Lanes, which is what lets an arrival's lane number select its spawn
  // point.
  for (const float heading : Lanes) {
    spawner.spawnpoints.push_back(
        {AddSpawnPoint(heading, places::PathLength), AddRangeWarning(heading, WalkerReach)});
  }
  // Works on a copy of the known kinds. The insertion succeeds only for a kind not yet in the set,
  // so newEnemy is true once for each unfamiliar kind. In level 2, Runner and Grunt are known from
  // the start, the fourth arrival is the first Brute and is marked, and the later Brutes are not.
  for (std::set known = plan.known; const auto& [kind, lane, delay] : plan.wave) {
    spawner.enemies.emplace_back(WaveEntry(kind, lane, delay)).newEnemy = known.insert(kind).second;
  }
  return spawner;
}

void BuildLevel(int number) {
  // The number is not checked here and must be 1 or 2.
  const Level& plan = Levels[number - 1];
  Manager& level = AddTower();
  // The menu counts its buttons from 0, so this is the next one.
  level.nextLevelButtonIndex = number;
  if (plan.hasFord) AddFord();
  AddLegacyLevelScreen(level, AddSpawner(level.object, plan));
}

// Has no spawner and no wave. The lesson moves on through a straw target 20 along the first lane,
// whose onHit calls Tutorial::hit.
void BuildTutorial() {
  Manager& level = AddTower();
  level.tutorial = true;
  auto& lesson = level.object.Add<Tutorial>();
  lesson.audioSource = AddSound(level.object, sounds::GreatShotSting());
  AddStrawTarget(OnPath(Lanes[0], 20), 1.6F).onHit.Add(Bind(Ref(lesson), &Tutorial::hit));
  AddLegacyTutorialScreen(level, lesson);
}

void PrepareTower() {
  places::TowerValley().Prepare();
  places::PrepareTower();
}

}  // namespace

// The number is captured by value, because the builder is called after this function has returned.
SceneDefinition LegacyLevelScene(int number) {
  return {fmt::format("Level {}", number), [number] { BuildLevel(number); },
          [] {
            // Walkers are prepared for the levels alone, as the tutorial places none.
            PrepareTower();
            PrepareWalkers();
          }};
}

SceneDefinition LegacyTutorialScene() { return {"tutorial", BuildTutorial, PrepareTower}; }

}  // namespace fern::content
