#include "content/art/creatures/Anatomy.h"
#include "content/art/creatures/Creature.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/templates/CreatureParts.h"
#include "engine/animation/ClipPlayer.h"
#include "support/Skin.h"
#include "support/Stage.h"

namespace fern::art {
namespace {

struct Specimen : Stage {
  explicit Specimen(Species species, const CreatureOptions& options = {})
      : creature(AddCreature(root, species, options)) {}

  void Play(const Asset<Clip>& clip) {
    player.Add("Clip", clip);
    player.Play("Clip");
  }

  std::vector<Vec3> Skin() const { return SkinOf(*creature.renderer); }

  Object& root = NewObject("Specimen");
  Creature creature;
  ClipPlayer& player = root.Add<ClipPlayer>();
};

bool Holds(const HitBox& box, Vec3 point, float margin = 0) {
  const Vec3 local =
      glm::conjugate(box.rotation) * (box.object->InverseTransformPoint(point) - box.center);
  return glm::all(glm::lessThan(glm::abs(local), box.size / 2.0F + margin));
}

// How deep a point lies in a chain of round cuts.
float DepthIn(const std::vector<std::pair<Vec3, float>>& chain, Vec3 point) {
  float depth = -INFINITY;
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    const auto& [from, fromRadius] = chain[i];
    const auto& [to, toRadius] = chain[i + 1];
    const float t = Clamp01(glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
    depth = std::max(depth, Lerp(fromRadius, toRadius, t) - Distance(point, Lerp(from, to, t)));
  }
  return depth;
}

// The name of the bone that a vertex of the skin follows most.
const std::string& BoneOf(const SkinnedMeshRenderer& renderer, size_t vertex) {
  const SkinWeights& skin = renderer.mesh->skin[vertex];
  int most = 0;
  for (int i = 1; i < 4; ++i) most = skin.weights[i] > skin.weights[most] ? i : most;
  return renderer.bones[skin.bones[most]]->name;
}

class EverySpecies : public testing::TestWithParam<int> {
 protected:
  Species species = static_cast<Species>(GetParam());
};

TEST_P(EverySpecies, KeepsItsFeetPlantedAtTheSpeedAskedFor) {
  struct Case {
    const Asset<Clip> CreatureClips::*clip;
    float speed;
    // Frames of 240 that a foot is down: more than half of a walk and about a quarter of a run.
    int planted;
  };
  for (const auto [clip, speed, least] :
       {Case{&CreatureClips::walk, 1, 70}, Case{&CreatureClips::walk, 1.9F, 70},
        Case{&CreatureClips::run, 1.9F, 20}, Case{&CreatureClips::run, 4, 20},
        Case{&CreatureClips::run, 10, 20}}) {
    Specimen specimen(species, {.scale = 0.8F, .walkSpeed = speed, .runSpeed = speed});
    const Object& toes = *specimen.root.FindDescendant("LeftToes");
    const float ground = toes.Position().y;
    specimen.Play(specimen.creature.clips.*clip);
    int planted = 0;
    Vec3 before(0, 9, 0);
    for (int frame = 0; frame < 240; ++frame) {
      specimen.root.Translate({0, 0, speed / 60});
      specimen.Frames();
      const Vec3 now = toes.Position();
      EXPECT_GT(now.y, ground - 0.02F);
      planted += now.y < ground + 0.02F && Distance(now, before) < 0.1F * speed / 60;
      before = now;
    }
    EXPECT_GT(planted, least) << (clip == &CreatureClips::walk ? "walking" : "running") << " at "
                              << speed << " m/s";
  }
}

TEST_P(EverySpecies, BitesAtItsVictimASecondAfterTheLungeAndBacksOff) {
  for (const float distance : {3.0F, 10.0F}) {
    const CreatureOptions options{.scale = distance < 5 ? 0.6F : 1, .biteDistance = distance};
    Specimen specimen(species, options);
    const Creature& creature = specimen.creature;
    const Vec3 home = creature.torso->Position();
    float lunged = 0;
    int bites = 0;
    specimen.player.On(creature_events::Lunge, [&] { lunged = time::Now(); });
    specimen.player.On(creature_events::Bite, [&] {
      ++bites;
      EXPECT_NEAR(time::Now() - lunged, 1, 0.02F);
      EXPECT_NEAR(creature.mouth->Position().z, distance - options.biteGap, 0.5F);
      EXPECT_LT(creature.mouth->Position().y, options.biteHeight + 0.4F);
    });
    specimen.Play(creature.clips.attack);
    specimen.Pass(2 * creature.clips.attack->length);
    EXPECT_EQ(bites, 2);
    EXPECT_TRUE(Near(creature.torso->Position(), home, 0.15F));
  }
}

// A head that comes much nearer the eyes than the gap that the templates ask for fills the view, or
// passes through the camera.
TEST_P(EverySpecies, KeepsItsWholeHeadShortOfTheEyesThatItBitesAt) {
  const CreatureOptions options{
      .biteDistance = 3, .biteGap = content::EyeBiteGap, .bitesCamera = true};
  const Vec3 eyes(0, options.biteHeight, options.biteDistance);
  Specimen specimen(species, options);
  specimen.Play(specimen.creature.clips.attack);
  float nearest = options.biteDistance;
  for (int frame = 0; frame < specimen.creature.clips.attack->length * 60; ++frame) {
    specimen.Frames();
    for (const Vec3& point : specimen.Skin()) nearest = std::min(nearest, Distance(point, eyes));
  }
  EXPECT_GT(nearest, 1) << "within " << nearest << " m";
}

TEST_P(EverySpecies, IsSeenWhereItCanBeHitAndEndsUpLyingOnTheGround) {
  Specimen specimen(species);
  const Creature& creature = specimen.creature;
  EXPECT_LE(shapes::TriangleCount(*creature.renderer->mesh), 8000);
  const HitBox& head = creature.heads.front();
  EXPECT_FALSE(Holds(creature.body, head.object->TransformPoint(head.center)));

  std::vector<HitBox> boxes = creature.limbs;
  boxes.insert(boxes.end(), creature.heads.begin(), creature.heads.end());
  boxes.push_back(creature.body);
  const std::vector<Vec3> standing = specimen.Skin();
  const auto covered = std::ranges::count_if(standing, [&](Vec3 point) {
    return std::ranges::any_of(boxes, [&](const HitBox& box) { return Holds(box, point, 0.15F); });
  });
  EXPECT_GT(covered, standing.size() * 0.7F);

  const float torsoHeight = creature.torso->Position().y;
  specimen.Play(creature.clips.death);
  specimen.Pass(species == Species::FireBreather || species == Species::FireBoss ? 0.9 : 1.7);
  EXPECT_LT(creature.torso->Position().y, 0.75F * torsoHeight);
  const std::vector<Vec3> lying = specimen.Skin();
  const auto buried =
      std::ranges::count_if(lying, [&](Vec3 at) { return at.y < -0.04F * creature.height; });
  EXPECT_LT(buried, lying.size() * 0.1F);
}

// It falls with its right flank up: the upper legs rest out from the belly, not through it, the
// head lies on its jaw, frill, crest, ruff or horns, and the trunk on its flank, spikes, plates or
// sail, without any of them sinking into the ground.
TEST_P(EverySpecies, LiesDeadWithItsUpperLegsClearOfTheTrunkAndItsHeadOnTheGround) {
  Specimen specimen(species);
  const Creature& creature = specimen.creature;
  const Anatomy anatomy = AnatomyOf(species);
  const float scale = creature.model->Scale().x;
  specimen.Play(creature.clips.death);
  specimen.Pass(2);
  const auto cut = [&](const char* bone, const Vertebra& vertebra) {
    return std::pair(specimen.root.FindDescendant(bone)->Position(),
                     scale * std::min(vertebra.radius, vertebra.width));
  };
  const std::vector trunk = {cut("Hips", anatomy.hips), cut("Belly", anatomy.belly),
                             cut("Chest", anatomy.chest)};
  const std::vector<Vec3> lying = specimen.Skin();
  float deepestUpperLimb = -INFINITY;
  float lowestHead = INFINITY;
  float lowestTrunk = INFINITY;
  for (size_t i = 0; i < lying.size(); ++i) {
    const std::string& bone = BoneOf(*creature.renderer, i);
    const auto is = [&](std::string_view part) { return bone.find(part) != std::string::npos; };
    if (is("Head") || is("Jaw") || is("Ruff")) lowestHead = std::min(lowestHead, lying[i].y);
    if (bone == "Hips" || bone == "Belly" || bone == "Chest") {
      lowestTrunk = std::min(lowestTrunk, lying[i].y);
    }
    if (is("Right") &&
        (is("Shin") || is("Foot") || is("Toes") || is("Forearm") || is("Hand") || is("Fingers"))) {
      deepestUpperLimb = std::max(deepestUpperLimb, DepthIn(trunk, lying[i]));
    }
  }
  EXPECT_LT(deepestUpperLimb, 0);
  EXPECT_GT(lowestHead, -0.01F * creature.height);
  EXPECT_GT(lowestTrunk, -0.01F * creature.height);
}

// How high the lowest of its feet (and, on all fours, forefeet) gets over where it stood, and in
// how many frames it is off the ground.
std::pair<float, int> Airborne(Specimen& specimen, const Asset<Clip>& clip, float speed) {
  std::vector<Ref<Object>> toes;
  for (const char* digits : {"LeftToes", "RightToes", "LeftFingers", "RightFingers"}) {
    const Ref<Object> found = specimen.root.FindDescendant(digits);
    if (found && found->Position().y < 0.5F) toes.push_back(found);
  }
  const auto lowest = [&] {
    float y = INFINITY;
    for (const Ref<Object>& toe : toes) y = std::min(y, toe->Position().y);
    return y;
  };
  const float ground = lowest();
  specimen.Play(clip);
  float highest = 0;
  int frames = 0;
  for (int frame = 0; frame < clip->length * 60; ++frame) {
    specimen.root.Translate({0, 0, speed / 60});
    specimen.Frames();
    highest = std::max(highest, lowest() - ground);
    frames += lowest() > ground + 0.05F;
  }
  return {highest, frames};
}

// A light runner bounds, with both feet off the ground between its steps; a beast of a tonne or
// more would read as floating, and hurries on with a foot always down. A light one on all fours
// trots.
TEST(Runners, LeaveTheGroundBetweenTheirStepsOnlyIfLight) {
  constexpr float Speed = 3;
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (anatomy.OnAllFours() && !anatomy.Heavy()) continue;
    SCOPED_TRACE(NameOf(species));
    Specimen specimen(species, {.runSpeed = Speed});
    const Asset<Clip>& run = specimen.creature.clips.run;
    const auto [highest, frames] = Airborne(specimen, run, Speed);
    if (anatomy.Heavy()) {
      EXPECT_LT(highest, 0.05F);
    } else {
      EXPECT_GT(frames, static_cast<int>(run->length * 60) / 5);
      EXPECT_GT(highest, 0.1F * anatomy.hind.top.y * anatomy.scale);
    }
  }
}

// The jungle's Raptor roams faster than it charges: the faster pace is the one that bounds,
// whichever state plays it.
TEST(Runners, RunTheFasterOfTheirTwoPaces) {
  const CreatureOptions options{.walkSpeed = 4, .runSpeed = 3};
  const auto framesAloft = [&](const Asset<Clip> CreatureClips::*clip, float speed) {
    Specimen specimen(Species::Raptor, options);
    const Asset<Clip>& played = specimen.creature.clips.*clip;
    return std::pair(Airborne(specimen, played, speed).second, played->length * 60);
  };
  const auto [walkAloft, walkFrames] = framesAloft(&CreatureClips::walk, options.walkSpeed);
  EXPECT_GT(walkAloft, walkFrames / 4);
  EXPECT_EQ(framesAloft(&CreatureClips::run, options.runSpeed).first, 0);
}

// It never leaves the ground in its pounce; in its jump one on all fours rears on its hind legs,
// and one on two hops, short and low.
TEST(HeavyBeasts, KeepAFootDownInTheirPouncesAndHopLowInTheirJumps) {
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (!anatomy.Heavy()) continue;
    SCOPED_TRACE(NameOf(species));
    {
      Specimen pouncing(species);
      EXPECT_LT(Airborne(pouncing, pouncing.creature.clips.pounce, 0).first, 0.1F);
    }
    Specimen jumping(species);
    const float hop = Airborne(jumping, jumping.creature.clips.jump, 0).first;
    if (anatomy.OnAllFours()) {
      EXPECT_LT(hop, 0.1F);
    } else {
      EXPECT_GT(hop, 0.1F);
      EXPECT_LT(hop, 0.4F * anatomy.hind.top.y * anatomy.scale);
    }
  }
}

// It gathers for a leap out of a charge: the foot it pushes off with stays where it was put.
TEST(Velociraptor, PlantsItsFeetAsItGathersForALeapOutOfACharge) {
  constexpr float Speed = 7;
  Specimen specimen(Species::Velociraptor, {.runSpeed = Speed});
  const Object& toes = *specimen.root.FindDescendant("LeftToes");
  specimen.Play(specimen.creature.clips.runningLeap);
  specimen.Frames();
  const Vec3 start = toes.Position();
  for (int frame = 0; frame < 6; ++frame) {
    specimen.root.Translate({0, 0, Speed / 60});
    specimen.Frames();
  }
  EXPECT_LT(Distance(toes.Position(), start), 0.12F);
}

INSTANTIATE_TEST_SUITE_P(Creatures, EverySpecies, testing::Range(0, SpeciesCount),
                         [](const auto& row) {
                           return std::string(NameOf(static_cast<Species>(row.param)));
                         });

}  // namespace
}  // namespace fern::art
