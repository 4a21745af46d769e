#include "content/art/creatures/Creature.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/combat/creatures/Footwork.h"
#include "game/combat/creatures/VelociraptorAI.h"
#include "game/levelflow/GameManager.h"
#include "game/shared/Layers.h"
#include "support/Survival.h"

namespace fern {
namespace {

using Level = Survival::Level;

// Counts its leaps, and checks in every frame that it is on the ground and out of the player.
struct Watcher {
  Watcher(Survival& game, VelociraptorAI& raptor) : game(game) {
    game.afterFrame = [this, &raptor] {
      const bool inAir = raptor.rig.IsIn(VelociraptorAI::LeapState);
      leaps += inAir && !std::exchange(wasInAir, inAir);
      wasInAir = inAir;
      highest = std::max(highest, std::abs(raptor.object.Position().y));
      nearest = std::min(nearest, this->game.DistanceTo(raptor));
    };
  }
  ~Watcher() {
    game.afterFrame = {};
    EXPECT_LT(highest, 0.05F);
    EXPECT_GT(nearest, 2);
  }

  Survival& game;
  int leaps = 0;
  bool wasInAir = false;
  float highest = 0;
  float nearest = 100;
};

// A raptor met at its level and stood off at its range (0 for one that sets off at once).
struct Leaper {
  int level;
  std::string_view name;
  float range;
};

VelociraptorAI& Meet(Survival& game, const Leaper& each) {
  auto& raptor = game.Meet<VelociraptorAI>(each.level, each.name);
  if (each.range > 0) game.StandOff(raptor, each.range - 0.5F);
  return raptor;
}

// When a cue falls in the leap, as a share of the clip.
float LeapCue(Animator& animator, std::string_view name) {
  const Clip& leap = *animator.State(VelociraptorAI::LeapState).clip;
  return std::ranges::find(leap.events, name, &Clip::Cue::name)->time / leap.length;
}

TEST(VelociraptorAI, EachVariantWaitsForItsRangeAndThenComesOverTheGroundToBite) {
  const struct {
    int level;
    std::string_view name;
    // 0 for one that sets off at once.
    float range;
    int leaps;
  } cases[] = {{5, "Velociraptor_Leaper", 0, 2},   {8, "Velociraptor_Raider", 0, 2},
               {7, "Velociraptor_Sprinter", 0, 1}, {4, "Velociraptor_Springer", 20, 1},
               {3, "Velociraptor_Stalker", 20, 0}, {19, "Raptor_Prowler", 20, 0},
               {8, "Velociraptor_Lurker", 13, 0},  {7, "Velociraptor_Small", 8, 1}};
  Survival game(0);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    auto& raptor = game.Meet<VelociraptorAI>(each.level, each.name);
    const Watcher watcher(game, raptor);
    if (each.range > 0) {
      game.StandOff(raptor, each.range + 0.5F);
      game.Wait(1);
      EXPECT_NEAR(game.DistanceTo(raptor), each.range + 0.5F, 0.1F);
      game.StandOff(raptor, each.range - 0.5F);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
    EXPECT_EQ(game.Health(), 93);
    game.Wait(0.5);
    EXPECT_LT(game.DistanceTo(raptor), 5);
    const Vec3 toPlayer = Normalized(game.level->Player->Position() - raptor.object.Position());
    EXPECT_GT(glm::dot(raptor.object.Forward(), toPlayer), 0.95F);
    EXPECT_EQ(watcher.leaps, each.leaps);
  }
}

// A leap at the player ends in front of him, however close its rule brings it: to a player who
// looks level at it, its jaws stay in the picture and clear of the bottom edge from take-off until
// it is down, and it lands with them turned up at his eyes rather than down at his feet.
TEST(VelociraptorAI, LandsALeapAtThePlayerInFrontOfHimWithItsJawsAtHisEyes) {
  const Leaper cases[] = {
      {5, "Velociraptor_Leaper", 0}, {8, "Velociraptor_Raider", 0}, {7, "Velociraptor_Small", 8}};
  Survival game(0);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    auto& raptor = Meet(game, each);
    Animator& animator = *raptor.rig.Anim;
    const float touchDown = LeapCue(animator, art::creature_events::TouchDown);
    const Ref<Object> mouth = raptor.object.FindDescendant("Mouth");
    const Ref<Object> head = mouth->Parent();
    const float halfView = std::tan(glm::radians(Camera::Main()->fieldOfView / 2));
    // Of the last leap: how low in the picture its mouth came, from -1 at the bottom edge, how
    // near it came, and how squarely its snout faced the eyes as it touched down.
    float lowest = 1;
    float nearest = 100;
    float facing = 0;
    bool wasLeaping = false;
    bool down = false;
    game.afterFrame = [&] {
      const bool leaping = animator.IsIn(VelociraptorAI::LeapState);
      if (leaping && !wasLeaping) {
        lowest = 1;
        nearest = 100;
        down = false;
      }
      wasLeaping = leaping;
      if (!leaping) return;
      const Vec3 eye = Camera::Main()->object.Position();
      const Vec3 at = mouth->Position();
      const float ahead = Length(Flat(at - eye));
      lowest = std::min(lowest, (at.y - eye.y) / ahead / halfView);
      nearest = std::min(nearest, ahead);
      if (animator.NormalizedTime() < touchDown || std::exchange(down, true)) return;
      facing = glm::dot(Normalized(at - head->Position()), Normalized(eye - at));
    };
    ASSERT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
    game.afterFrame = {};
    EXPECT_GT(lowest, -0.8F);
    EXPECT_GT(nearest, 1);
    EXPECT_GT(facing, std::cos(glm::radians(25.0F)));
  }
}

// Out of a charge or from a stand, the feet on the ground stay put as it gathers for a leap; and
// whatever its rule moves it at once down again, so do those it lands on. Nor does a planted foot
// ever jump from one frame to the next: as the landing hands over to a bite, or as it swings round
// to run at the player.
TEST(VelociraptorAI, KeepsItsFeetWhereTheyAreAsItGathersAndLands) {
  const Leaper cases[] = {{5, "Velociraptor_Leaper", 0},
                          {8, "Velociraptor_Raider", 0},
                          {7, "Velociraptor_Sprinter", 0},
                          {4, "Velociraptor_Springer", 20},
                          {7, "Velociraptor_Small", 8}};
  Survival game(0);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    auto& raptor = Meet(game, each);
    Animator& animator = *raptor.rig.Anim;
    const float takeOff = LeapCue(animator, art::creature_events::TakeOff);
    const float touchDown = LeapCue(animator, art::creature_events::TouchDown);
    const Ref<Object> feet[] = {raptor.object.FindDescendant("LeftToes"),
                                raptor.object.FindDescendant("RightToes")};
    // Over its root, which its footwork keeps on ground that need not be level.
    const float sole = feet[0]->Position().y - raptor.object.Position().y + 0.02F;
    Vec3 before[2] = {feet[0]->Position(), feet[1]->Position()};
    float slid[2] = {};
    float farthestStep = 0;
    // For each leap, the farthest that a foot slid in the gather and in the landing.
    std::vector<std::array<float, 2>> worst;
    float was = INFINITY;
    int wasIn = -1;
    game.afterFrame = [&] {
      const bool leaping = animator.IsIn(VelociraptorAI::LeapState);
      const float into = leaping ? animator.NormalizedTime() : INFINITY;
      if (into < std::exchange(was, into)) worst.push_back({});
      const int phase = into < takeOff ? 0 : into >= touchDown && leaping ? 1 : -1;
      const bool stayed = phase >= 0 && std::exchange(wasIn, phase) == phase;
      for (int foot = 0; foot < 2; ++foot) {
        const Vec3 now = feet[foot]->Position();
        const float ground = raptor.object.Position().y + sole;
        const bool down = now.y < ground && before[foot].y < ground;
        const float step = Length(Flat(now - before[foot]));
        slid[foot] = stayed && down ? slid[foot] + step : 0;
        if (down) farthestStep = std::max(farthestStep, step);
        if (phase >= 0) worst.back()[phase] = std::max(worst.back()[phase], slid[foot]);
        before[foot] = now;
      }
    };
    ASSERT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
    game.afterFrame = {};
    ASSERT_FALSE(worst.empty());
    EXPECT_LT(farthestStep, 0.25F) << "in one frame";
    for (size_t each = 0; each < worst.size(); ++each) {
      EXPECT_LT(worst[each][0], 0.25F) << "gathering for leap " << each + 1;
      EXPECT_LT(worst[each][1], 0.25F) << "landing from leap " << each + 1;
    }
  }
}

// How far its feet go while they are on the ground: in one frame, and over one stay there.
struct Footprints {
  explicit Footprints(const VelociraptorAI& raptor)
      : raptor(raptor),
        feet{raptor.object.FindDescendant("LeftToes"), raptor.object.FindDescendant("RightToes")},
        sole(feet[0]->Position().y - raptor.object.Position().y + 0.02F),
        before{feet[0]->Position(), feet[1]->Position()} {}

  void Frame(bool counts) {
    const float ground = raptor.object.Position().y + sole;
    for (int foot = 0; foot < 2; ++foot) {
      const Vec3 now = feet[foot]->Position();
      const bool down = counts && now.y < ground && before[foot].y < ground;
      const float step = Length(Flat(now - before[foot]));
      slid[foot] = down ? slid[foot] + step : 0;
      if (down) farthestStep = std::max(farthestStep, step);
      farthestSlide = std::max(farthestSlide, slid[foot]);
      before[foot] = now;
    }
  }

  const VelociraptorAI& raptor;
  Ref<Object> feet[2];
  float sole;
  Vec3 before[2];
  float slid[2] = {};
  float farthestStep = 0;
  float farthestSlide = 0;
};

// Its rule stops it dead from a run into a bite, and swings it round on its snout to face a
// player who walks round it, or who is suddenly most of a turn away: the feet on the ground
// stay put, and step, or hop, when they must.
TEST(VelociraptorAI, KeepsItsFeetPlantedAsItStopsDeadOrTurnsOnTheSpot) {
  const struct {
    int level;
    std::string_view name;
    float range;
    // How far round it the player goes, in degrees and in seconds; none for a run into a bite.
    float round;
    float seconds;
  } cases[] = {{7, "Velociraptor_Sprinter", 0, 0, 0},    {8, "Velociraptor_Lurker", 13, 0, 0},
               {4, "Velociraptor_Springer", 20, 30, 3},  {19, "Raptor_Prowler", 20, 30, 3},
               {4, "Velociraptor_Springer", 20, 150, 0}, {19, "Raptor_Prowler", 20, 150, 0}};
  Survival game(0);
  for (const auto& each : cases) {
    SCOPED_TRACE(fmt::format("{} round {}", each.name, each.round));
    auto& raptor = game.Meet<VelociraptorAI>(each.level, each.name);
    Animator& animator = *raptor.rig.Anim;
    Footprints footprints(raptor);
    if (each.round > 0) {
      game.StandOff(raptor, each.range + 3);
      game.Wait(1);
      const float facing = Heading(raptor.object.Forward());
      const Ref player = game.level->Player;
      float gone = 0;
      game.afterFrame = [&] {
        const float degrees =
            each.seconds > 0 ? each.round * time::Delta() / each.seconds : each.round;
        const Vec3 at = raptor.object.Position();
        const Vec3 away = player->Position() - at;
        if (gone < each.round) player->SetPosition(at + Euler(0, degrees, 0) * away);
        gone += degrees;
        footprints.Frame(true);
      };
      game.Wait(each.seconds + 2);
      ASSERT_FALSE(animator.GetBool(Footwork::Moving));
      EXPECT_NEAR(std::abs(DeltaAngle(facing, Heading(raptor.object.Forward()))), each.round, 3);
    } else {
      if (each.range > 0) game.StandOff(raptor, each.range - 0.5F);
      std::string was(animator.CurrentState());
      float since = INFINITY;
      game.afterFrame = [&] {
        const std::string_view now = animator.CurrentState();
        if (now != was && (now == "Attack" || now == "JumpAttack") && was == "Run") since = 0;
        was = now;
        since += time::Delta();
        footprints.Frame(since < 0.5F);
      };
      ASSERT_TRUE(game.WaitUntil([&] { return game.Health() < 100; }));
      EXPECT_LT(since, 3) << "it never stopped out of its run";
    }
    game.afterFrame = {};
    EXPECT_LT(footprints.farthestStep, 0.12F) << "in one frame";
    EXPECT_LT(footprints.farthestSlide, 0.15F) << "over one stay on the ground";
  }
}

TEST(VelociraptorAI, BitesOnlyWhileThePlayerStaysAndTheSmallOneOnlyOnce) {
  Survival game(0);
  auto& lurker = game.Meet<VelociraptorAI>(8, "Velociraptor_Lurker");
  game.StandOff(lurker, 4);
  ASSERT_TRUE(game.WaitUntil([&] { return game.Health() == 86; }));
  game.StandOff(lurker, 14);
  game.Wait(6);
  EXPECT_EQ(game.Health(), 86);

  auto& small = game.Meet<VelociraptorAI>(7, "Velociraptor_Small");
  game.StandOff(small, 7);
  game.Wait(3);
  game.StandOff(small, 6);
  game.Wait(3);
  EXPECT_NEAR(game.DistanceTo(small), 6, 0.1F);
  EXPECT_EQ(game.Health(), 93);
}

TEST(VelociraptorAI, FleesAlongItsPathBeforeTheLastBodyHitWhichAloneScores) {
  Survival game(0);
  auto& raptor = game.Meet<VelociraptorAI>(5, "Velociraptor_Leaper");
  game.Wait(5);
  raptor.bodyHitCounter = 2;
  raptor.BodyDeath();
  game.Wait(4);
  EXPECT_LT(Distance(raptor.object.Position(), raptor.specialPath->Child(1).Position()), 0.5F);
  EXPECT_FALSE(raptor.rig.IsIn("Run")) << "it runs on the spot";
  EXPECT_EQ(game.level->purse.Score, 0);

  raptor.BodyDeath();
  raptor.BodyDeath();
  raptor.HedDeath();
  EXPECT_EQ(Level::AnimalKilled, 1);
  EXPECT_EQ(Level::BodyShots, 1);
  EXPECT_EQ(game.level->purse.Score, 40);
}

TEST(VelociraptorAI, AHeadHitKillsAndTheFallenBodyDoesNotShieldWhatIsBehindIt) {
  Survival game(0);
  const Ref raptor(game.Meet<VelociraptorAI>(3, "Velociraptor_Stalker"));
  const Vec3 chest = raptor->object.Get<Collider>()->Center();
  raptor->HedDeath();
  EXPECT_EQ(Level::HeadShots, 1);
  EXPECT_EQ(GameManager::HeadShots, 1);
  EXPECT_EQ(game.level->purse.Score, 80);
  EXPECT_EQ(store::GetInt(keys::TotalXP), 0);
  game.Wait(2);
  EXPECT_FALSE(physics::Linecast(raptor->MainCam->Position(), chest, layers::Shootable));
  game.Wait(3.1);
  EXPECT_FALSE(raptor);
}

TEST(VelociraptorAI, ChargesInSilenceWithTheSoundOff) {
  Survival game(0);
  const auto& raptor = game.Meet<VelociraptorAI>(3, "Velociraptor_Stalker");
  store::SetFloat(keys::Sound, 0);
  game.StandOff(raptor, 15);
  game.Wait(0.5);
  ASSERT_TRUE(raptor.rig.IsIn("Run"));
  EXPECT_EQ(raptor.Audio->volume, 0);
}

}  // namespace
}  // namespace fern
