#include "content/scenes/Survival.h"

#include "content/art/interface/Emblems.h"
#include "content/art/places/Places.h"
#include "content/scenes/ShootingLevel.h"
#include "content/tables/SurvivalGroups.h"
#include "content/templates/Dinosaurs.h"
#include "content/templates/FireBreathers.h"
#include "content/templates/Raptors.h"
#include "engine/store/Store.h"
#include "game/combat/creatures/AttackingAI.h"
#include "game/levelflow/GameManagerForArcadeMode.h"
#include "game/levelflow/SceneComponents.h"
#include "game/shared/Keys.h"
#include "game/shared/Layers.h"

namespace fern::content {
namespace {

using Level = GameManagerForArcadeMode;
using places::Lookout;
using places::SurvivalGrounds;
using enum VelociraptorAI::DinoMovement;

// From Foe::Leaper on.
constexpr std::array RaptorVariants{doubleJump, doubleJumpRunAway, scaredDino,   singleJumpWalk,
                                    runAndJump, whirlPoolDino,     normalAttack, fastMovingJump};

// Starts making its mesh and clips as well.
Template TemplateOf(Foe foe) {
  const int index = static_cast<int>(foe);
  if (foe < Foe::Leaper) {
    PrepareDinosaur(index, Arena::Survival);
    return Dinosaur(index, Arena::Survival);
  }
  if (foe < Foe::Drake) {
    const auto variant = RaptorVariants.at(index - static_cast<int>(Foe::Leaper));
    PrepareRaptor(variant);
    return Raptor(variant);
  }
  const auto kind = foe == Foe::Boss ? FlameAI::Dinotype::BossDino : FlameAI::Dinotype::NormalDino;
  PrepareFireBreather(kind);
  return FireBreather(kind);
}

int ChosenLevel() { return store::GetInt(keys::SurvivalSelectLevel); }

// Puts one level's creatures on its field.
struct GroupBuilder {
  Object& group;
  const Object& start;
  int level;
  HitSlots slots;
  // What the fire-breathers aim at.
  Ref<Object> flameTarget;

  void Add(const Post& post) const {
    const Vec3 at = Spot(post.distance, post.bearing);
    Object& creature =
        Place(TemplateOf(post.foe), at, LookRotation(Flat(start.Position() - at)), group);
    if (const auto dinosaur = creature.Get<AttackingAI>()) Equip(*dinosaur, post);
    if (const auto raptor = creature.Get<VelociraptorAI>()) Equip(*raptor);
    if (const auto fireBreather = creature.Get<FlameAI>()) Equip(*fireBreather);
  }

 private:
  Vec3 Spot(float distance, float bearing) const {
    const Vec3 at = start.TransformPoint(Euler(0, bearing, 0) * axis::Forward * distance);
    return SurvivalGrounds().OnGround({at.x, at.z});
  }

  void Connect(HitFeedback& feedback) const {
    feedback.shotTextHandle = slots.shots;
    feedback.scoreTextHandle = slots.scores;
  }

  // One that grazes keeps to the far side of the field; the others' way leads past the player.
  void Equip(AttackingAI& dinosaur, const Post& post) const {
    Connect(dinosaur.feedback);
    const float distance = post.habit == Habit::Grazes ? 41 : 20;
    for (const float aside : {-14.0F, 14.0F}) {
      dinosaur.wander.WayPoints.emplace_back(
          group.AddChild("WayPoint", Spot(distance, post.bearing / 2 + aside)));
    }
  }

  // Raptors have no health bar for the level's shares to work on, so they toughen by this.
  void Equip(VelociraptorAI& raptor) const {
    Connect(raptor.feedback);
    raptor.bodyHitCounter = 3 + level / 2;
    AddRaptorPath(raptor, start);
  }

  void Equip(FlameAI& fireBreather) const {
    Connect(fireBreather.feedback);
    fireBreather.player = flameTarget;
  }
};

// Only the played level's group is filled: the others would cost their creatures' time and memory
// and never be seen.
void AddGroups(Level& level, const ShootingLevel& parts) {
  Object& groups = NewObject("Levels");
  for (int number = 1; number <= scenes::LevelCount; ++number) {
    level.LevelServivalMode.emplace_back(groups.AddChild(fmt::format("Level{}", number)));
  }
  if (!IsLevelNumber(ChosenLevel())) return;
  // Low, since they tilt their whole bodies to it.
  Object& flameTarget = parts.player.object->AddChild("FlameTarget", axis::Up * 0.4F);
  const int row = ChosenLevel() - 1;
  const GroupBuilder builder{*level.LevelServivalMode.at(row),
                             *level.PlayerSpawnPosition.at(row % SurvivalStartPoints),
                             ChosenLevel(), parts.screen.hits, flameTarget};
  for (const Post& post : SurvivalGroup(ChosenLevel())) builder.Add(post);
}

void AddStartPoints(Level& level) {
  Object& starts = NewObject("PlayerSpawnPoints");
  for (const Lookout& lookout : SurvivalGrounds().lookouts) {
    level.PlayerSpawnPosition.emplace_back(starts.AddChild(
        "PlayerStart", SurvivalGrounds().OnGround(lookout.position), Euler(0, lookout.yaw, 0)));
  }
  // Without a level the controller leaves the player be, and the origin is a lake of lava.
  level.Player->SetPose(starts.Child(0).Position(), starts.Child(0).Rotation());
}

// It shows until the first level has been won.
void AddTutorial(Level& level, const ShootingScreen& screen) {
  const Notice tutorial = AddControlsTutorial(screen);
  tutorial.close->OnClick(level, &Level::TutorialOk);
  tutorial.root->Add<TutorialPause>();
  tutorial.root->SetActive(ChosenLevel() == 1 && store::GetInt(keys::PlayerLevel) <= 1);
}

void AddBadges(Level& level, const ShootingScreen& screen) {
  const LevelBadge badge = AddLevelBadge(*screen.gamePanel);
  level.XplevelImage = badge.picture;
  level.XpImages = art::AllBadges();
  level.LevelUpXpAnim = AddNewBadge(screen).object;
}

}  // namespace

void BuildSurvival() {
  // The rocks and trees round the fields are cover from a boss.
  SurvivalGrounds().Build().FindChild("Obstacles")->layer = layers::SightBlocker;
  const ShootingLevel parts = AddShootingLevel(PlayerMode::Survival, sounds::Place::Volcano);
  auto& level = parts.AddController<Level>();
  level.Player = level.FPSPlayerObj = parts.player.object;
  level.FpsPlayer = parts.player.fpsPlayer;
  AddStartPoints(level);
  AddGroups(level, parts);
  AddTutorial(level, parts.screen);
  AddBadges(level, parts.screen);
  for (const Offer& skin : {parts.screen.shotgunSkin, parts.screen.mp5Skin}) {
    skin.close->OnClick(level, &Level::CloseSkinPopup);
  }
}

void PrepareSurvival() {
  SurvivalGrounds().Prepare();
  if (!IsLevelNumber(ChosenLevel())) return;
  for (const Post& post : SurvivalGroup(ChosenLevel())) TemplateOf(post.foe);
}

}  // namespace fern::content
