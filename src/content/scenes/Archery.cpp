#include "content/scenes/Archery.h"

#include "content/art/effects/Effects.h"
#include "content/art/places/Places.h"
#include "content/art/places/Tower.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/screens/archery/ArcheryScreen.h"
#include "content/sounds/LevelSounds.h"
#include "content/tables/ArcheryLevels.h"
#include "content/templates/Archer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "game/archery/TDDinoSpawner.h"
#include "game/archery/TutorialGetCollider.h"
#include "game/archery/legacy/FollowArrow.h"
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

Vec3 OnPath(float heading, float distance, float toTheRight = 0) {
  return Euler(0, heading, 0) * Vec3(toTheRight, 0, distance);
}

Quat FacingTheTower(Vec3 position) { return LookRotation(-Flat(position)); }

// Behind the archer and to his right: far enough round for the arc to read as a curve, and near
// enough the path's line for its whole length to fit a 4:3 screen.
void AddCamera(Object& rig) {
  Object& eye = rig.AddChild("Main Camera", {-6, 10.2F, -14}, Euler(14.5F, 48, 0));
  eye.tag = tags::MainCamera;
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 46;
  camera.nearClip = 0.5F;
  camera.cullingMask = layers::WorldView;
  auto& shake = eye.Add<CameraShake>();
  shake.ShakeAmount = 0.14F;
  shake.DecreaseFactor = 1;
  eye.Add<FollowArrow>();
}

// A line across the path where creatures stop to attack, and chevrons that lead up to it.
Asset<Mesh> WarningMesh() {
  return {"archery/range warning", [] {
            Mesh mesh;
            shapes::AddQuad(mesh, {0, 0, -0.2F}, {0, 0, 0.2F}, {3, 0, 0.2F}, {3, 0, -0.2F});
            for (const float z : {1.2F, 2.8F, 4.4F}) {
              shapes::AddQuad(mesh, {0, 0, z}, {0, 0, z + 0.7F}, {1.3F, 0, z + 1.7F},
                              {1.3F, 0, z + 1}, {1, 1, 1, 1 - z / 7});
            }
            return shapes::Mirrored(mesh);
          }};
}

void AddPaths(TDDinoSpawner& spawner) {
  for (const float heading : PathHeadings) {
    const Vec3 start = OnPath(heading, places::PathLength);
    spawner.SpawnPoints.emplace_back(NewObject("SpawnPoint", start, FacingTheTower(start)));
    Object& warning =
        NewObject("RangeWarning", OnPath(heading, AttackingDistance) + axis::Up * 0.06F,
                  Euler(0, heading, 0));
    warning.Add<MeshRenderer>(
        WarningMesh(),
        Material{.color = Rgb(0xE8321E, 0.55F), .blend = Blend::Transparent, .unlit = true});
    warning.SetActive(false);
    spawner.Warnings.emplace_back(warning);
  }
}

// One on the far side of each path, where none hides a creature.
void AddGoblins() {
  NewObject("HitPoint", HitPoint);
  for (int i = 0; const float heading : PathHeadings) {
    const auto kind = i++ % 2 ? art::GoblinKind::Slinger : art::GoblinKind::Scout;
    const Vec3 post = OnPath(heading, 14, -6);
    Place(GoblinTemplate(kind, HitPoint), places::TowerValley().OnGround({post.x, post.z}),
          FacingTheTower(post));
  }
}

Object& AddTutorialStop() {
  Object& stop = NewObject("DinoStopCollider", OnPath(PathHeadings[1], TutorialStop),
                           Euler(0, PathHeadings[1], 0));
  stop.layer = layers::Trigger;
  stop.Add<Collider>(Collider::Box{{8, 12, 1}}).trigger = true;
  stop.Add<TutorialGetCollider>();
  stop.SetActive(false);
  return stop;
}

void AddSounds(TDManager& level) {
  Object& speakers = NewObject("Sounds");
  level.source = AddSound(speakers);
  level.Source = AddSound(speakers);
  level.ButtonClick = sounds::Click();
  level.FailedAudio = sounds::TowerFall();
  AddLevelMusic(speakers, sounds::Place::Tower).volume = SoundVolume();
  AddJingles().source->volume = SoundVolume();
}

void AddTemplates(TDManager& level) {
  level.data = &ArcheryData();
  for (const auto look : {art::ArrowLook::Plain, art::ArrowLook::Fire, art::ArrowLook::Ice}) {
    level.AllArrows.push_back(ArrowTemplate(look));
  }
  level.TowerFractured = places::BrokenTower();
  level.PlayerRagdol = art::ArcherRagdoll();
  level.HitParticles = Fleeting(art::Blood(), 1.6F);
  level.DeadParticles = Fleeting(art::DeathPuff(), 1.2F);
  level.DestroyParticles = Fleeting(art::CoinBurst(), 2);
}

void AddLevels(TDManager& level) {
  for (const ArcheryLevel& row : ArcheryLevels) {
    level.LevelsData.push_back({fmt::format("Level {}", level.LevelsData.size() + 1), row.seconds,
                                row.creatures, row.iceArrows, row.fireArrows, row.startPath});
  }
}

float TowerHealth() {
  const int level = std::clamp(store::GetInt(keys::ArcherSelectLevel), 1, scenes::LevelCount);
  return ArcheryLevels[level - 1].towerHealth;
}

}  // namespace

void BuildArchery() {
  places::TowerValley().Build();
  SetArrowLayers();
  Object& rig = NewObject("Level");
  AddCamera(rig);
  Object& outlook = rig.AddChild("Outlook", {}, Euler(0, 90, 0));
  auto& level = rig.Add<TDManager>();
  level.characterPosition = rig.AddChild("characterPosition", {1.1F, places::TowerHeight, 0});
  level.Tower = Place(places::Tower());
  level.DinoStopCollider = AddTutorialStop();
  AddTemplates(level);
  AddLevels(level);
  AddSounds(level);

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
}

}  // namespace fern::content
