#include "content/scenes/Jungle.h"

#include "content/art/places/Places.h"
#include "content/scenes/ShootingLevel.h"
#include "content/templates/Animals.h"
#include "content/templates/Dinosaurs.h"
#include "engine/audio/AudioSource.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/ObjectiveManager.h"
#include "game/shared/CreatureRoster.h"

namespace fern::content {
namespace {

using places::Lookout;

// Metres ahead of a lookout and to its right: where the targets appear in its glade, and where an
// alerted creature runs first.
const Vec2 TargetSpots[] = {{52, -15}, {41, 7}, {54, 16}, {65, -7}, {66, 7}, {40, -8}};
const Vec2 ApproachSpots[] = {{9, -4}, {7, 0}, {9, 4}};

// Where the other species come from: out of sight on the outer lanes.
const Vec2 OutskirtSpots[] = {{-76, -10}, {0, -82}, {3, 62}, {78, -12}, {69, 8}, {-65, 8}};

constexpr int WayPointCount = 30;
constexpr int GrazingPointCount = 7;
constexpr int HerdSize = 4;

Object& AddPoint(Object& parent, std::string_view name, Vec2 at, float yaw = 0) {
  Object& point = parent.AddChild(name);
  point.SetPose(places::Jungle().OnGround(at), Euler(0, yaw, 0));
  return point;
}

float HeadingFrom(Vec2 from, Vec2 to) { return Heading({to.x - from.x, 0, to.y - from.y}); }

Object& AddStartArea(HuntingGround& ground, const Lookout& lookout) {
  Object& area = NewObject("StartArea");
  area.SetActive(false);
  for (const Vec2& spot : TargetSpots) {
    const Vec2 at = lookout.Ahead(spot.x, spot.y);
    ground.SpawnPoints.emplace_back(
        AddPoint(area, "SpawnPoint", at, HeadingFrom(at, lookout.position)));
  }
  return area;
}

void AddPlayerStart(HuntingGround& ground, Object& starts, const Lookout& lookout) {
  Object& start = AddPoint(starts, "PlayerStart", lookout.position, lookout.yaw);
  for (const Vec2& spot : ApproachSpots) AddPoint(start, "Approach", lookout.Ahead(spot.x, spot.y));
  ground.PlayerSpawnpoint.emplace_back(start);
  ground.startRotationPoint.emplace_back(start);
}

void LayOut(HuntingGround& ground) {
  const std::vector<Lookout>& lookouts = places::Jungle().lookouts;
  ground.SpawnPointOne = AddStartArea(ground, lookouts[0]);
  ground.SpawnPointTwo = AddStartArea(ground, lookouts[1]);
  ground.SpawnPointThree = AddStartArea(ground, lookouts[2]);
  ground.SpawnPointFour = AddStartArea(ground, lookouts[3]);
  Object& outskirts = NewObject("Outskirts");
  for (const Vec2& at : OutskirtSpots) {
    ground.SpawnPoints.emplace_back(AddPoint(outskirts, "SpawnPoint", at, HeadingFrom(at, {})));
  }
  Object& starts = NewObject("PlayerSpawnPoints");
  for (const Lookout& lookout : lookouts) AddPlayerStart(ground, starts, lookout);
  // The last start point is never drawn, so a spare one lets all four areas be.
  AddPlayerStart(ground, starts, lookouts[0]);
}

std::vector<Vec3> AddWayPoints(std::string_view prefix, int count) {
  Object& parent = NewObject("WayPoints");
  const std::vector<Vec3> spots = places::Jungle().OpenSpots(count);
  for (int i = 0; i < count; ++i) parent.AddChild(fmt::format("{}{}", prefix, i + 1), spots.at(i));
  return spots;
}

void AddWildlife(GameManager& level) {
  AddWayPoints("W", WayPointCount);
  const std::vector<Vec3> grazing = AddWayPoints("P", GrazingPointCount);
  for (int i = 0; i < HerdSize; ++i) Place(HarmlessAnimal(), grazing.at(i));
  level.Crow = Place(Crows());
  level.Crow->SetActive(false);
  for (int i = 0; i < CreatureCount; ++i) {
    level.ground.DinoNames.push_back(Dinosaur(i, Arena::Hunting));
  }
  level.ground.AnimalToBeSpawned = level.ground.DinoNames.front();
}

void AddSounds(GameManager& level) {
  using enum sounds::BodySize;
  level.RoaringSounds = {sounds::Roar(Large), sounds::Roar(Medium), sounds::Roar(Small),
                         sounds::Growl(Large), sounds::Growl(Medium)};
  level.Roar1 = NewObject("Roars", {0, 10, 90}).Add<AudioSource>();
  level.audioSource = level.object.Add<AudioSource>();
  level.impactClip = sounds::BulletImpact();
  // The complete panel of this mode does not ask for the jingle itself.
  level.panels.LevelCompleteSound = sounds::WinJingle();
}

void AddMission(GameManager& level, const ShootingScreen& screen) {
  const MissionPanel mission = AddMissionPanel(screen);
  level.objectivePanel = mission.root;
  level.startGame = mission.start;
  auto& objective = level.object.Add<ObjectiveManager>();
  objective.missionObjective = mission.line;
  objective.ObjectiveButton = mission.start->object;
  for (const Offer& skin : {screen.shotgunSkin, screen.mp5Skin}) {
    skin.close->OnClick(mission.root, &Object::SetActive, true);
  }
  for (const auto& untilStart : {screen.controls.panel, screen.gamePanel}) {
    FadingGroup& group = *untilStart->Get<FadingGroup>();
    group.alpha = 0;
    group.interactable = group.blocksTouches = false;
  }
}

}  // namespace

void BuildJungle() {
  places::Jungle().Build();
  const ShootingLevel parts = AddShootingLevel(PlayerMode::Hunting, sounds::Place::Jungle);
  auto& level = parts.AddController<GameManager>();
  level._FPSPlayer = parts.player.fpsPlayer;
  level.Weapons = parts.player.weapons->weaponOrder;
  level.BulletLeftText = parts.screen.ammo.magazine;
  level.ground.Player = parts.player.object;
  level.ground.playerRotationPoint = parts.player.placement;
  LayOut(level.ground);
  AddWildlife(level);
  AddSounds(level);
  AddMission(level, parts.screen);
}

void PrepareJungle() {
  places::Jungle().Prepare();
  for (int i = 0; i < CreatureCount; ++i) PrepareDinosaur(i, Arena::Hunting);
  PrepareHarmlessAnimal();
}

}  // namespace fern::content
