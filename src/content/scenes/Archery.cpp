/*
 * Assembles the archery level round a tower at the origin. BuildArchery creates the TDManager
 * first, and the helpers then fill in its templates, levels, sounds and tutorial trigger. The
 * spawner gets its creatures, spawn points and warnings next, and the screen comes last because it
 * is handed the finished level. PrepareArchery calls the matching preparation for the valley, the
 * tower and the raiders.
 */
#include "content/scenes/Archery.h"

#include "content/art/effects/EffectPictures.h"
#include "content/art/effects/Effects.h"
#include "content/art/places/Places.h"
#include "content/art/places/Tower.h"
#include "content/scenes/TowerGrounds.h"
#include "content/screens/archery/ArcheryScreen.h"
#include "content/sounds/LevelSounds.h"
#include "content/tables/ArcheryLevels.h"
#include "content/templates/Archer.h"
#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/TutorialGetCollider.h"
#include "game/combat/creatures/Effects.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"
#include "game/shared/Tags.h"

namespace fern::content {
namespace {

using places::PathHeadings;

// The tower stands on the origin.
const Vec3 HitPoint{0, places::TowerHeight - 1.2F, 0};
constexpr float TutorialStop = 20;

// Both lists are filled in the order of PathHeadings, so entry i of each belongs to the same path.
void AddPaths(TDDinoSpawner& spawner) {
  for (const float heading : PathHeadings) {
    spawner.SpawnPoints.emplace_back(AddSpawnPoint(heading, places::PathLength));
    spawner.Warnings.emplace_back(AddRangeWarning(heading, AttackingDistance));
  }
}

// One on the far side of each path, where none hides a creature.
void AddGoblins() {
  NewObject("HitPoint", HitPoint);
  for (int i = 0; const float heading : PathHeadings) {
    // Alternates between the kinds, beginning with a Scout.
    const auto kind = i++ % 2 ? art::GoblinKind::Slinger : art::GoblinKind::Scout;
    const Vec3 spot = OnPath(heading, 14, -6);
    // Only x and z of the spot are used; the height comes from the valley's ground.
    const Vec3 post = places::TowerValley().OnGround({spot.x, spot.z});
    const Quat facing = FacingTheTower(post);
    // The template takes its target relative to the goblin, so the offset to HitPoint is turned
    // back by the goblin's own rotation. The post and facing must therefore be known first.
    Place(GoblinTemplate(kind, glm::inverse(facing) * (HitPoint - post)), post, facing);
  }
}

Object& AddTutorialStop() {
  Object& stop = NewObject("DinoStopCollider", OnPath(PathHeadings[1], TutorialStop),
                           Euler(0, PathHeadings[1], 0));
  stop.layer = layers::Trigger;
  // A thin wall across the second path, 8 wide and 12 high. As a trigger it notices what passes
  // without blocking it.
  stop.Add<Collider>(Collider::Box{{8, 12, 1}}).trigger = true;
  stop.Add<TutorialGetCollider>();
  // Starts switched off; the level keeps a reference to it in DinoStopCollider.
  stop.SetActive(false);
  return stop;
}

void AddSounds(TDManager& level) {
  Object& speakers = NewObject("Sounds");
  // Two separate fields whose names differ only in the case of the first letter, each with a sound
  // source of its own.
  level.source = AddSound(speakers);
  level.Source = AddSound(speakers);
  level.ButtonClick = sounds::Click();
  level.FailedAudio = sounds::TowerFall();
  AddLevelMusic(speakers, sounds::Place::Tower).volume = SoundVolume();
  AddJingles().source->volume = SoundVolume();
}

// Looks up the selected character when the ragdoll is built, not when AddTemplates stores this
// function.
void BuildFallenArcher(Object& body) {
  ArcheryData().SelectedOrFirstCharacter().characterRagdoll.build(body);
}

void AddTemplates(TDManager& level) {
  level.data = &ArcheryData();
  // The order fixes the places in AllArrows: plain 0, fire 1, ice 2.
  for (const auto look : {art::ArrowLook::Plain, art::ArrowLook::Fire, art::ArrowLook::Ice}) {
    level.AllArrows.push_back(ArrowTemplate(look));
  }
  level.TowerFractured = places::BrokenTower();
  level.PlayerRagdol = {"ArcherRagdoll", BuildFallenArcher};
  level.HitParticles = Fleeting(art::Blood(), 1.6F);
  level.DeadParticles = Fleeting(art::DeathPuff(), 1.2F);
  level.DestroyParticles = Fleeting(art::CoinBurst(), 2);
}

void AddLevels(TDManager& level) {
  for (const ArcheryLevel& row : ArcheryLevels) {
    // The size is read before the row is added, so an empty list starts at "Level 1". Ice arrows
    // come before fire arrows here, unlike in AllArrows.
    level.LevelsData.push_back({fmt::format("Level {}", level.LevelsData.size() + 1), row.seconds,
                                row.creatures, row.iceArrows, row.fireArrows, row.startPath});
  }
}

float TowerHealth() {
  // Levels count from 1 and rows from 0. Clamping keeps the index inside the table: a stored 0
  // becomes level 1 and reads row 0. The table needs at least LevelCount rows.
  const int level = std::clamp(store::GetInt(keys::ArcherSelectLevel), 1, scenes::LevelCount);
  return ArcheryLevels[level - 1].towerHealth;
}

}  // namespace

void BuildArchery() {
  places::TowerValley().Build();
  SetArrowLayers();
  Object& rig = NewObject("Level");
  auto& shake = AddTowerCamera(rig).object.Add<CameraShake>();
  shake.ShakeAmount = 0.14F;
  shake.DecreaseFactor = 1;
  Object& outlook = rig.AddChild("Outlook", {}, Euler(0, 90, 0));
  auto& level = rig.Add<TDManager>();
  level.characterPosition = AddArcherPost(rig, "characterPosition");
  level.Tower = Place(places::Tower());
  level.DinoStopCollider = AddTutorialStop();
  AddTemplates(level);
  AddLevels(level);
  AddSounds(level);

  // Fetched once and shared, so that the spawner's Enemies and the screen list the raiders in the
  // same order.
  const std::vector<TowerRaider> raiders = TowerRaiders();
  auto& spawner = rig.Add<TDDinoSpawner>();
  spawner.startWait = 2;
  for (const TowerRaider& raider : raiders) spawner.Enemies.push_back(raider.creature);
  AddPaths(spawner);
  AddGoblins();
  AddArcheryScreen(level, raiders, TowerHealth(), outlook);
}

void PrepareArchery() {
  places::TowerValley().Prepare();
  places::PrepareTower();
  PrepareTowerRaiders();
  art::PrepareHumanoids();
  art::motes::Prepare();
}

}  // namespace fern::content
