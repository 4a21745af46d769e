/*
 * Assembles the hunting scene around the jungle's lookouts. BuildJungle raises the place, takes
 * the screen and the player from AddShootingLevel, and hands one GameManager to the helpers, which
 * fill in its spawn points, animals, sounds and mission panel. The controller has to exist before
 * them, because they write into it and AddSounds replaces a sound that AddController has set.
 * PrepareJungle is the separate step that asks for the art of the same place, creatures and props.
 */
#include "content/scenes/Jungle.h"

#include "content/art/places/Places.h"
#include "content/scenes/JungleProps.h"
#include "content/scenes/ShootingLevel.h"
#include "content/templates/Animals.h"
#include "content/templates/Dinosaurs.h"
#include "engine/audio/AudioSource.h"
#include "game/combat/creatures/Effects.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/ObjectiveManager.h"
#include "game/shared/CreatureRoster.h"

namespace fern::content {
namespace {

using places::Lookout;

// Metres ahead of a lookout and to its right: where targets appear in its glade, and where an
// alerted creature runs first. Only the second target, which is level 1's, is near enough to
// notice the player at once.
const Vec2 GladeSpots[] = {{60, -14}, {46, 8}, {61, 13}, {67, -4}};
const Vec2 ApproachSpots[] = {{6, -4}, {5, 0}, {6, 4}};

// The bends of the lanes that join the glades.
const Vec2 North{3, 62};
const Vec2 East{78, -12};
const Vec2 South{0, -82};
const Vec2 West{-76, -10};
// Some targets appear out of sight, this far down the two lanes that leave each glade.
const Vec2 LanesFrom[][2] = {{West, North}, {North, East}, {South, West}, {East, South}};
constexpr float LaneDepth = 36;
// Where the other species come from.
const Vec2 OutskirtSpots[] = {West, South, North, East, {72, 1}, {-70, 0}};

constexpr int WayPointCount = 30;
constexpr int GrazingPointCount = 7;
// Must not exceed GrazingPointCount, since each animal of the herd takes the grazing point with
// its own index.
constexpr int HerdSize = 4;

// Both positions are on the ground plane, with Vec2's y as the world's z. The direction is kept
// level: a point at {72, 1} that faces the origin looks along {-72, 0, -1}. The two positions must
// differ, or there is no direction to look in.
Object& AddPoint(Object& parent, std::string_view name, Vec2 at, Vec2 facing) {
  const Vec2 toward = facing - at;
  Object& point = parent.AddChild(name);
  point.Add<DrawGizmosRed>();
  point.SetPose(places::Jungle().OnGround(at), LookRotation({toward.x, 0, toward.y}));
  return point;
}

// The index picks both the lookout and the row of LanesFrom, so the two must stay in the same
// order. Only the lookout's index is checked, by at().
Object& AddStartArea(HuntingGround& ground, int index) {
  const Lookout& lookout = places::Jungle().lookouts.at(index);
  Object& area = NewObject("StartArea");
  area.SetActive(false);
  for (const Vec2& spot : GladeSpots) {
    AddPoint(area, "Glade", lookout.Ahead(spot.x, spot.y), lookout.position);
  }
  const Vec2 glade = lookout.Ahead(places::GladeDistance);
  for (const Vec2& bend : LanesFrom[index]) {
    // The bend gives only the direction; the point lies LaneDepth from the glade's middle however
    // far away the bend is.
    const Vec2 at = glade + glm::normalize(bend - glade) * LaneDepth;
    // Among the first four, which some levels use in order.
    AddPoint(area, "Lane", at, glade).SetSiblingIndex(2);
  }
  // Read back from the children rather than while adding, because the lane points have moved. Each
  // went to index 2 in turn, so the order is two glade points, the second lane, the first lane,
  // then the other two glade points: six entries for each area.
  for (Object* point : area.Children()) ground.SpawnPoints.emplace_back(point);
  return area;
}

// The start faces its glade and carries the approach points as children, in the order of
// ApproachSpots.
void AddPlayerStart(HuntingGround& ground, Object& starts, const Lookout& lookout) {
  Object& start = AddPoint(starts, "PlayerStart", lookout.position, lookout.Ahead(1));
  for (const Vec2& spot : ApproachSpots)
    AddPoint(start, "Approach", lookout.Ahead(spot.x, spot.y), lookout.position);
  // The same object goes into both lists, which keeps their indices in step.
  ground.PlayerSpawnpoint.emplace_back(start);
  ground.startRotationPoint.emplace_back(start);
}

// The order of the calls fixes the indices in SpawnPoints: area 0 has 0 to 5, area 3 has 18 to 23,
// and the six outskirts follow as 24 to 29.
void LayOut(HuntingGround& ground) {
  const std::vector<Lookout>& lookouts = places::Jungle().lookouts;
  ground.SpawnPointOne = AddStartArea(ground, 0);
  ground.SpawnPointTwo = AddStartArea(ground, 1);
  ground.SpawnPointThree = AddStartArea(ground, 2);
  ground.SpawnPointFour = AddStartArea(ground, 3);
  Object& outskirts = NewObject("Outskirts");
  for (const Vec2& at : OutskirtSpots) {
    ground.SpawnPoints.emplace_back(AddPoint(outskirts, "SpawnPoint", at, {}));
  }
  Object& starts = NewObject("PlayerSpawnPoints");
  for (const Lookout& lookout : lookouts) AddPlayerStart(ground, starts, lookout);
  // The last start point is never drawn, so a spare one lets all four areas be.
  AddPlayerStart(ground, starts, lookouts[0]);
}

// Names count from 1, so the prefix "W" with 30 points gives W1 to W30. The parent stays at the
// origin, which lets world positions serve as local ones. The spots are returned for callers that
// place something there.
std::vector<Vec3> AddWayPoints(std::string_view prefix, int count) {
  Object& parent = NewObject("WayPoints");
  const std::vector<Vec3> spots = places::Jungle().OpenSpots(count);
  for (int i = 0; i < count; ++i) {
    parent.AddChild(fmt::format("{}{}", prefix, i + 1), spots.at(i)).Add<DrawGizmos>();
  }
  return spots;
}

void AddWildlife(GameManager& level) {
  AddWayPoints("W", WayPointCount);
  const std::vector<Vec3> grazing = AddWayPoints("P", GrazingPointCount);
  for (int i = 0; i < HerdSize; ++i) Place(HarmlessAnimal(), grazing.at(i));
  level.Crow = Place(Crows());
  level.Crow->SetActive(false);
  // Pushed in creature order, so that a creature's number is also its index in DinoNames.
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
    // Closing either skin offer brings up the mission panel.
    skin.close->OnClick(mission.root, &Object::SetActive, true);
  }
  // Both panels stay active but are invisible and let touches through. Each needs a FadingGroup
  // already, as the result of Get is used unchecked.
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
  // Binds the controller to the screen and sets the panels' default sounds, so it comes before
  // AddSounds.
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
  AddOpeningFade(*parts.screen.extras);
  AddEdgeNotice(*parts.screen.gamePanel);
  AddLeaningTree();
}

void PrepareJungle() {
  places::Jungle().Prepare();
  // Covers the same numbers and arena that AddWildlife uses.
  for (int i = 0; i < CreatureCount; ++i) PrepareDinosaur(i, Arena::Hunting);
  PrepareHarmlessAnimal();
  PrepareJungleProps();
}

}  // namespace fern::content
