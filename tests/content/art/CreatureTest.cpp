#include <map>
#include <numeric>

#include "content/art/creatures/Anatomy.h"
#include "content/art/creatures/Creature.h"
#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/figures/Atlas.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/templates/CreatureParts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PoseMixer.h"
#include "support/Skin.h"
#include "support/Stage.h"
#include "support/VertexReuse.h"

namespace fern::art {
namespace {

struct Specimen : Stage {
  explicit Specimen(Species species, const CreatureOptions& options = {})
      : species(species), creature(AddCreature(root, species, options)) {}

  void Play(const Asset<Clip>& clip) {
    player.Add("Clip", clip);
    player.Play("Clip");
  }

  std::vector<Vec3> Skin() const { return SkinOf(*creature.renderer); }

  Species species;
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

// Whatever it strikes with, a turn of the hips, a rearing or a charge, and as it springs off and
// lands from a jump, a foot that is down stays where it was put, and none goes into the ground.
TEST_P(EverySpecies, KeepsItsFeetPlantedAsItStrikesAndJumps) {
  for (const Asset<Clip> CreatureClips::*played : {&CreatureClips::attack, &CreatureClips::jump}) {
    SCOPED_TRACE(played == &CreatureClips::attack ? "attack" : "jump");
    Specimen specimen(species, {.biteDistance = 3, .biteGap = content::EyeBiteGap});
    const Asset<Clip>& clip = specimen.creature.clips.*played;
    std::vector<Ref<Object>> feet;
    for (const char* digits : {"LeftToes", "RightToes", "LeftFingers", "RightFingers"}) {
      const Ref<Object> found = specimen.root.FindDescendant(digits);
      if (found && found->Position().y < 0.5F) feet.push_back(found);
    }
    std::vector<float> ground;
    for (const Ref<Object>& foot : feet) ground.push_back(foot->Position().y);
    specimen.Play(clip);
    specimen.Frames();
    std::vector<Vec3> before;
    for (const Ref<Object>& foot : feet) before.push_back(foot->Position());
    for (int frame = 1; frame < clip->length * 60; ++frame) {
      specimen.Frames();
      for (size_t i = 0; i < feet.size(); ++i) {
        const Vec3 now = feet[i]->Position();
        EXPECT_GT(now.y, ground[i] - 0.03F) << feet[i]->name << " at frame " << frame;
        if (now.y < ground[i] + 0.01F && before[i].y < ground[i] + 0.01F) {
          EXPECT_LT(glm::length(Vec2(now.x - before[i].x, now.z - before[i].z)), 0.02F)
              << feet[i]->name << " at frame " << frame;
        }
        before[i] = now;
      }
    }
  }
}

// Jaws gape for the bite, and nothing else does, with the tail held out behind the trunk, where
// the victim does not see it beside the neck; a club or spikes swing round beside it as the blow
// lands.
TEST_P(EverySpecies, StrikesWithWhatItsBodyBears) {
  const Weapon weapon = AnatomyOf(species).weapon;
  Specimen specimen(species, {.biteDistance = 3, .biteGap = content::EyeBiteGap});
  const Creature& creature = specimen.creature;
  const Rig& rig = Rig::Of(species);
  const Object& tip = *specimen.root.FindDescendant(rig.skeleton[rig.tail.back()].name);
  const Object& hips = *specimen.root.FindDescendant("Hips");
  const auto gape = [&] {
    return glm::degrees(
        glm::angle(glm::conjugate(creature.head->Rotation()) * creature.jaw->Rotation()));
  };
  const float shut = gape();
  const float tipAtRest = tip.Position().x;
  float widest = 0;
  float swung = 0;
  float aside = 0;
  specimen.player.On(creature_events::Bite, [&] {
    swung = std::abs(tip.Position().x - tipAtRest);
    aside = std::abs(tip.Position().x - hips.Position().x);
  });
  specimen.Play(creature.clips.attack);
  for (int frame = 0; frame < creature.clips.attack->length * 60; ++frame) {
    specimen.Frames();
    widest = std::max(widest, gape() - shut);
  }
  const float scale = creature.model->Scale().x;
  if (weapon == Weapon::Jaws) {
    EXPECT_GT(widest, 20);
    EXPECT_LT(aside, rig.anatomy.HalfWidth() * scale);
  } else {
    EXPECT_LT(widest, 8);
  }
  const float tail = -rig.anatomy.tail.back().z * scale;
  if (weapon == Weapon::Tail) {
    EXPECT_GT(swung, 0.5F * tail);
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

// Its health bar floats half a metre over its crown: standing at ease, horns and all come no
// higher than a little over it (a thin crest can slip through the points that it is taken from),
// and there is little air between them and it.
TEST_P(EverySpecies, BearsNothingAboveItsCrown) {
  Specimen specimen(species);
  specimen.Play(specimen.creature.clips.idle1);
  specimen.Frames();
  float top = 0;
  for (const Vec3& point : specimen.Skin()) top = std::max(top, point.y);
  const Creature& creature = specimen.creature;
  EXPECT_LE(top, creature.crown + 0.06F * creature.height);
  EXPECT_GT(top, creature.crown - 0.03F * creature.height);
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

// The head's scales are too fine for the texture and come from the material, over the skin of the
// face alone: not over the teeth, eyes and horns, which have no texture, nor the trunk, whose
// scales are painted.
TEST_P(EverySpecies, HasFineScalesOnItsFaceAlone) {
  Specimen specimen(species);
  const SkinnedMeshRenderer& renderer = *specimen.creature.renderer;
  EXPECT_EQ(renderer.material.detail, Detail::Scales);
  const Mesh& mesh = *renderer.mesh;
  const Vec2 blank = BlankTexel(renderer.material.texture.AsPicture()->width);
  Vec2 face(0);
  float trunk = 0;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vertex& vertex = mesh.vertices[i];
    if (vertex.uv == blank) {
      EXPECT_EQ(vertex.color.a, 0);
      continue;
    }
    const std::string& bone = BoneOf(renderer, i);
    if (bone.ends_with("Head")) face += Vec2(vertex.color.a, 1);
    if (bone == "Belly" || bone == "Chest") trunk = std::max(trunk, vertex.color.a);
  }
  // A beak, a frill and the inside of the mouth have none: a broad frill is near two thirds of the
  // head.
  EXPECT_GT(face.x / face.y, 0.3F);
  EXPECT_LT(trunk, 0.05F);
}

// The software renderer shades a vertex again whenever a triangle comes back to it from afar.
TEST_P(EverySpecies, ShadesEachVertexOfEveryLevelAboutOnce) {
  Specimen specimen(species);
  const SkinnedMeshRenderer& renderer = *specimen.creature.renderer;
  EXPECT_TRUE(ShadesEachVertexAboutOnce(*renderer.mesh));
  for (const MeshRenderer::Level& level : renderer.levels)
    EXPECT_TRUE(ShadesEachVertexAboutOnce(*level.mesh)) << level.from;
}

// It falls with its right flank up: the upper legs rest out from the belly, not through it, with
// every knee given and the feet down on the ground, the head lies out ahead on its jaw, frill,
// crest, ruff or horns, and the trunk on its flank, spikes, plates or sail, without any of them
// sinking into the ground.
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
  // The top of its back at rest, where a sail, plates or spikes stand up from it.
  const auto backAt = [&](float z) {
    const std::array spine = {anatomy.hips, anatomy.belly, anatomy.chest};
    const auto above = [](const Vertebra& at) { return at.y + at.radius; };
    if (z <= spine[0].z) return above(spine[0]);
    for (size_t i = 1; i < spine.size(); ++i) {
      if (z <= spine[i].z) {
        return Lerp(above(spine[i - 1]), above(spine[i]),
                    InverseLerp(spine[i - 1].z, spine[i].z, z));
      }
    }
    return above(spine.back());
  };
  const std::vector<Vec3> lying = specimen.Skin();
  const Vec2 blank = BlankTexel(creature.renderer->material.texture.AsPicture()->width);
  float deepestUpperLimb = -INFINITY;
  float lowestHead = INFINITY;
  float lowestOnBack = INFINITY;
  float lowestTrunk = INFINITY;
  float highestFlank = -INFINITY;
  float highestOnBack = -INFINITY;
  float highestFoot = -INFINITY;
  float lowestFoot = INFINITY;
  const bool allFours = anatomy.OnAllFours();
  for (size_t i = 0; i < lying.size(); ++i) {
    const std::string& bone = BoneOf(*creature.renderer, i);
    const auto is = [&](std::string_view part) { return bone.find(part) != std::string::npos; };
    if (is("Head") || is("Jaw") || is("Ruff")) lowestHead = std::min(lowestHead, lying[i].y);
    const bool foot = is("Foot") || is("Toes");
    const bool hand = is("Hand") || is("Fingers");
    if (foot || hand) lowestFoot = std::min(lowestFoot, lying[i].y);
    if (foot || (hand && allFours)) highestFoot = std::max(highestFoot, lying[i].y);
    const Vertex& rest = creature.renderer->mesh->vertices[i];
    const bool trunkBone = bone == "Hips" || bone == "Belly" || bone == "Chest";
    const bool onBack = trunkBone && rest.position.y > backAt(rest.position.z) + 0.1F;
    const bool hide = rest.uv != blank;
    if (trunkBone) lowestTrunk = std::min(lowestTrunk, lying[i].y);
    // A sail lies along the ground, where plates stand out from the back.
    if (trunkBone && hide) {
      float& highest = onBack ? highestOnBack : highestFlank;
      highest = std::max(highest, lying[i].y);
    }
    // A sail, and what the trunk, neck and tail bear that has no hide: plates, spikes, feathers.
    if (onBack || ((trunkBone || is("Neck") || is("Tail")) && !hide)) {
      lowestOnBack = std::min(lowestOnBack, lying[i].y);
    }
    if (is("Right") &&
        (is("Shin") || is("Foot") || is("Toes") || is("Forearm") || is("Hand") || is("Fingers"))) {
      deepestUpperLimb = std::max(deepestUpperLimb, DepthIn(trunk, lying[i]));
    }
  }
  EXPECT_LT(deepestUpperLimb, 0);
  EXPECT_GT(lowestHead, -0.01F * creature.height);
  EXPECT_GT(lowestTrunk, -0.01F * creature.height);
  EXPECT_GT(lowestOnBack, -0.01F * creature.height);
  EXPECT_GT(lowestFoot, -0.01F * creature.height);
  EXPECT_LT(highestOnBack, highestFlank);
  EXPECT_LT(highestFoot, 0.9F * highestFlank);
  // Each head lies out ahead along its neck, not turned back across the chest.
  const Vec3 ahead = Normalized(Flat(specimen.root.FindDescendant("Chest")->Position() -
                                     specimen.root.FindDescendant("Hips")->Position()));
  for (const HitBox& head : creature.heads) {
    const Vec3 snout = Flat(head.object->TransformPoint(head.center) - head.object->Position());
    EXPECT_GT(glm::dot(Normalized(snout), ahead), 0.5F) << head.object->name;
  }
  // A leg held out straight reads as a toy tipped over.
  using Joints = std::array<const char*, 3>;
  std::vector<Joints> legs = {{"Thigh", "Shin", "Foot"}};
  if (allFours) legs.push_back({"Arm", "Forearm", "Hand"});
  for (const char* side : {"Left", "Right"}) {
    for (const Joints& joints : legs) {
      std::array<Vec3, 3> at;
      for (int i = 0; i < 3; ++i) {
        at[i] = specimen.root.FindDescendant(std::string(side) + joints[i])->Position();
      }
      EXPECT_LT(Distance(at[0], at[2]), 0.97F * (Distance(at[0], at[1]) + Distance(at[1], at[2])))
          << side << joints[0];
    }
  }
}

// The flesh of a posed creature, bone by bone: carried back to where it would be were the bone at
// rest, a point is near that bone's flesh if the skin nearest it there follows that bone most.
class Flesh {
 public:
  // Points of something that moves with the bones, in the figure at rest.
  struct Part {
    std::vector<Vec3> points;
    SkinWeights skin;
  };

  explicit Flesh(const Specimen& specimen)
      : renderer(*specimen.creature.renderer),
        rig(Rig::Of(specimen.species)),
        design(CreatureSculptor::Design(rig)),
        scale(specimen.creature.model->Scale().x) {}

  int Bone(std::string_view name) const {
    for (int bone = 0; bone < rig.skeleton.Count(); ++bone) {
      if (rig.skeleton[bone].name == name) return bone;
    }
    ADD_FAILURE() << "no bone " << name;
    return 0;
  }

  // How far a point is from the bone's flesh, in metres, and negative inside it; infinite beyond
  // `within`, or where other flesh is nearer.
  float Gap(int bone, Vec3 point, float within) const {
    Vec3 rest(glm::inverse(renderer.bones[bone]->Matrix() * renderer.inverseBindPoses[bone]) *
              Vec4(point, 1));
    // Only the right side is sculpted, and a paired bone's flesh is all on its own side.
    const Skeleton::Bone& of = rig.skeleton[bone];
    const bool paired = of.mirror != bone;
    if (of.name.starts_with("Left")) {
      rest.x = -rest.x;
      bone = of.mirror;
    }
    if (paired && rest.x < 0) return INFINITY;
    rest.x = std::abs(rest.x);
    float gap = within;
    for (const FigureDesign::Piece& piece : design.pieces) {
      const float distance = piece.sculpture.Distance(rest) * scale;
      if (distance < gap && piece.sculpture.BindingAt(rest).weights.bones[0] == bone) {
        gap = distance;
      }
    }
    return gap < within ? gap : INFINITY;
  }

  // The outer halves of the trimmings that move with any of those bones, on both sides, sampled
  // all over. Each is rooted where it lies deepest in the body.
  std::vector<Part> TrimOn(const std::vector<int>& bones) const {
    std::vector<Part> parts = TrimOn(bones, design.pairedTrim, {1, -1});
    std::ranges::move(TrimOn(bones, design.singleTrim, {1}), std::back_inserter(parts));
    const Sculpture& body = design.pieces[CreatureSculptor::BodyPiece].sculpture;
    for (Part& part : parts) {
      const Vec3 root = *std::ranges::min_element(part.points, {},
                                                  [&](Vec3 point) { return body.Distance(point); });
      float reach = 0;
      for (const Vec3& point : part.points) reach = std::max(reach, Distance(point, root));
      std::erase_if(part.points, [&](Vec3 point) { return Distance(point, root) < reach / 2; });
    }
    return parts;
  }

  std::vector<Part> TrimOn(const std::vector<int>& bones, const Mesh& trim,
                           std::initializer_list<float> sides) const {
    // A trimming's triangles share their corners.
    std::vector<uint32_t> group(trim.vertices.size());
    std::iota(group.begin(), group.end(), 0);
    const auto find = [&](uint32_t at) {
      while (group[at] != at) at = group[at] = group[group[at]];
      return at;
    };
    for (size_t i = 0; i < trim.indices.size(); i += 3) {
      for (int corner = 1; corner < 3; ++corner) {
        group[find(trim.indices[i + corner])] = find(trim.indices[i]);
      }
    }
    std::vector<Part> parts;
    for (const float side : sides) {
      std::map<uint32_t, Part> found;
      for (size_t i = 0; i < trim.indices.size(); i += 3) {
        SkinWeights skin = trim.skin[trim.indices[i]];
        for (int k = 0; k < 4 && side < 0; ++k) skin.bones[k] = rig.skeleton[skin.bones[k]].mirror;
        if (std::ranges::find(bones, skin.bones[0]) == bones.end()) continue;
        Part& part = found[find(trim.indices[i])];
        part.skin = skin;
        const auto corner = [&](int k) {
          return trim.vertices[trim.indices[i + k]].position * Vec3(side, 1, 1);
        };
        constexpr int Steps = 4;
        for (int a = 0; a <= Steps; ++a) {
          for (int b = 0; a + b <= Steps; ++b) {
            part.points.push_back(corner(0) + ((corner(1) - corner(0)) * static_cast<float>(a) +
                                               (corner(2) - corner(0)) * static_cast<float>(b)) /
                                                  static_cast<float>(Steps));
          }
        }
      }
      for (auto& [key, part] : found) parts.push_back(std::move(part));
    }
    return parts;
  }

  std::vector<Vec3> Posed(const std::vector<Part>& parts) const {
    std::vector<Vec3> posed;
    for (const Part& part : parts) {
      for (const Vec3& point : part.points) {
        Vec4 sum(0);
        for (int i = 0; i < 4; ++i) {
          const int bone = part.skin.bones[i];
          sum += renderer.bones[bone]->Matrix() *
                 (renderer.inverseBindPoses[bone] * Vec4(point, 1)) * part.skin.weights[i];
        }
        posed.emplace_back(sum);
      }
    }
    return posed;
  }

  const SkinnedMeshRenderer& renderer;
  const Rig& rig;
  FigureDesign design;
  float scale;
};

// Feathers keep clear of the legs and arms, plates of the neck, each of two heads of the other, a
// big head of the chest under it and forelegs of the trunk over them, whatever the creature does,
// alive, falling or dead. Seen from the side, a wing also ends ahead of the knee: one that only
// passes beside the knee still looks to cross it.
TEST(Adornments, KeepClearOfTheLimbsAndHeadsNearThem) {
  struct Case {
    Species species;
    // The trimmings on these bones, or with `skin` all that follows them.
    std::vector<std::string> bearers;
    bool skin;
    // With `fromTheSide`, the shins of these sides, each a taper from the knee to the ankle.
    std::vector<std::string> limbs;
    // How far they keep from the limbs' flesh. A feather that lies along a limb may brush it.
    float gap;
    // The first of the frames of its death that is checked, past the last if none is: lying, it
    // also shows the sky its side, and the Triceratops's forelegs only clear its trunk once it is
    // nearly down.
    int dyingFrom = 1;
    bool fromTheSide = false;
  };
  // A fall is quick, and is looked at more closely.
  constexpr int Frames = 6;
  constexpr int DyingFrames = 12;
  constexpr int Living = DyingFrames + 1;
  const std::vector<std::string> legsAndArms = {
      "RightThigh", "RightShin",    "LeftThigh",   "LeftShin",  "RightArm",
      "LeftArm",    "RightForearm", "LeftForearm", "RightHand", "LeftHand"};
  const std::vector<std::string> forearms = {"RightForearm", "LeftForearm"};
  const std::vector<std::string> sides = {"Right", "Left"};
  const std::vector<std::string> trunk = {"Chest", "Belly"};
  const auto head = [](const std::string& side) {
    return std::vector{side + "Head", side + "Jaw", side + "Neck2"};
  };
  for (const auto& [species, bearers, skin, limbs, gap, dyingFrom, fromTheSide] :
       {Case{Species::Ovi, forearms, false, legsAndArms, -0.02F},
        Case{Species::Ovi, forearms, false, sides, 0.02F, Living, true},
        Case{Species::Velociraptor, forearms, false, legsAndArms, -0.02F},
        Case{Species::Velociraptor, forearms, false, sides, 0.02F, Living, true},
        Case{Species::Stegosaurus, {"Chest", "Neck1"}, false, {"Neck1", "Neck2", "Head"}, 0},
        Case{Species::Orthros, head("Right"), true, head("Left"), 0.15F},
        Case{Species::Triceratops, {"Head", "Jaw"}, true, {"Chest"}, 0.02F},
        Case{Species::Ankylosaurus, forearms, true, trunk, -0.05F},
        Case{Species::Stegosaurus, forearms, true, trunk, -0.05F},
        Case{Species::Apatosaurus, forearms, true, trunk, -0.05F},
        Case{Species::Triceratops, forearms, true, trunk, -0.05F, 7},
        Case{Species::Dimetrodon, forearms, true, trunk, -0.05F},
        Case{Species::Parasaurolophus, forearms, true, trunk, -0.05F}}) {
    SCOPED_TRACE(NameOf(species));
    Specimen specimen(species);
    const Flesh flesh(specimen);
    const LimbAnatomy leg = AnatomyOf(species).hind;
    std::vector<int> bearing;
    for (const std::string& name : bearers) bearing.push_back(flesh.Bone(name));
    const std::vector<Flesh::Part> trim = skin ? std::vector<Flesh::Part>() : flesh.TrimOn(bearing);
    const CreatureClips& clips = specimen.creature.clips;
    for (const auto& [clip, name] :
         {std::pair(clips.walk, "walk"), std::pair(clips.run, "run"),
          std::pair(clips.idle1, "idle1"), std::pair(clips.idle2, "idle2"),
          std::pair(clips.attack, "attack"), std::pair(clips.pounce, "pounce"),
          std::pair(clips.roar, "roar"), std::pair(clips.jump, "jump"),
          std::pair(clips.hurt, "hurt"), std::pair(clips.death, "death")}) {
      const int frames = clip == clips.death ? DyingFrames : Frames;
      for (int frame = clip == clips.death ? dyingFrom : 1; frame <= frames; ++frame) {
        StrikePose(specimen.root, *clip, static_cast<float>(frame) / frames);
        std::vector<Vec3> points;
        if (skin) {
          const std::vector<Vec3> all = specimen.Skin();
          for (size_t i = 0; i < all.size(); ++i) {
            if (std::ranges::count(bearers, BoneOf(*specimen.creature.renderer, i))) {
              points.push_back(all[i]);
            }
          }
        } else {
          points = flesh.Posed(trim);
        }
        for (const std::string& limb : limbs) {
          float nearest = INFINITY;
          if (fromTheSide) {
            const auto flat = [&](const char* bone) {
              const Vec3 at = specimen.root.FindDescendant(limb + bone)->Position();
              return Vec3(0, at.y, at.z);
            };
            const std::vector shin = {std::pair(flat("Shin"), leg.middle.radius * flesh.scale),
                                      std::pair(flat("Foot"), leg.ankle.radius * flesh.scale)};
            for (const Vec3& point : points) {
              nearest = std::min(nearest, -DepthIn(shin, {0, point.y, point.z}));
            }
          } else {
            const int bone = flesh.Bone(limb);
            for (const Vec3& point : points) {
              nearest = std::min(nearest, flesh.Gap(bone, point, gap));
            }
          }
          EXPECT_GT(nearest, gap) << name << " at " << frame << "/" << frames << ", " << limb;
        }
      }
    }
  }
}

// Seen from the side, one of two heads shows above the other, its jaw clear of the skull and
// horns below it, however they move: a jaw that meets the other head looks to rest on it, or in
// it, even where the heads are a body's width apart.
TEST(Orthros, HoldsOneHeadClearAboveTheOtherSeenFromTheSide) {
  Specimen specimen(Species::Orthros);
  const SkinnedMeshRenderer& renderer = *specimen.creature.renderer;
  const CreatureClips& clips = specimen.creature.clips;
  // How far the first head would have to rise to clear the second, along the body in steps.
  const auto rise = [](const std::map<int, Vec2>& first, const std::map<int, Vec2>& second) {
    float most = -INFINITY;
    for (const auto& [step, span] : first) {
      const auto other = second.find(step);
      if (other != second.end()) most = std::max(most, other->second.y - span.x);
    }
    return most;
  };
  for (const auto& [clip, name] :
       {std::pair(clips.walk, "walk"), std::pair(clips.run, "run"), std::pair(clips.idle1, "idle1"),
        std::pair(clips.idle2, "idle2"), std::pair(clips.attack, "attack"),
        std::pair(clips.pounce, "pounce"), std::pair(clips.roar, "roar"),
        std::pair(clips.jump, "jump"), std::pair(clips.hurt, "hurt")}) {
    for (int frame = 1; frame <= 12; ++frame) {
      StrikePose(specimen.root, *clip, frame / 12.0F);
      const std::vector<Vec3> skin = specimen.Skin();
      // Each head's lowest and highest point, in steps of 5 cm along the body.
      std::array<std::map<int, Vec2>, 2> heads;
      for (size_t i = 0; i < skin.size(); ++i) {
        const std::string& bone = BoneOf(renderer, i);
        if (!bone.ends_with("Head") && !bone.ends_with("Jaw")) continue;
        std::map<int, Vec2>& head = heads[bone.starts_with("Left")];
        const int step = static_cast<int>(std::floor(skin[i].z / 0.05F));
        Vec2& span = head.try_emplace(step, INFINITY, -INFINITY).first->second;
        span = {std::min(span.x, skin[i].y), std::max(span.y, skin[i].y)};
      }
      EXPECT_LT(std::min(rise(heads[0], heads[1]), rise(heads[1], heads[0])), -0.05F)
          << name << " at " << frame << "/12";
    }
  }
}

// How high the lowest of its feet (and, on all fours, forefeet) gets over where it stood, and in
// how many frames it is off the ground. Each foot is measured from where it stood, as hind toes
// may stand higher than fingers.
std::pair<float, int> Airborne(Specimen& specimen, const Asset<Clip>& clip, float speed) {
  std::vector<std::pair<Ref<Object>, float>> toes;
  for (const char* digits : {"LeftToes", "RightToes", "LeftFingers", "RightFingers"}) {
    const Ref<Object> found = specimen.root.FindDescendant(digits);
    if (found && found->Position().y < 0.5F) toes.emplace_back(found, found->Position().y);
  }
  const auto lowest = [&] {
    float y = INFINITY;
    for (const auto& [toe, ground] : toes) y = std::min(y, toe->Position().y - ground);
    return y;
  };
  specimen.Play(clip);
  float highest = 0;
  int frames = 0;
  for (int frame = 0; frame < clip->length * 60; ++frame) {
    specimen.root.Translate({0, 0, speed / 60});
    specimen.Frames();
    highest = std::max(highest, lowest());
    frames += lowest() > 0.05F;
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

// A runner on two legs holds its hands and their fingers well off the ground, however far it
// stoops: skimming it, or through it, the arms read as a crawl.
TEST(Runners, HoldTheirHandsWellOffTheGround) {
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (anatomy.OnAllFours()) continue;
    SCOPED_TRACE(NameOf(species));
    Specimen specimen(species);
    float lowest = INFINITY;
    for (int frame = 1; frame <= 12; ++frame) {
      StrikePose(specimen.root, *specimen.creature.clips.run, frame / 12.0F);
      const std::vector<Vec3> skin = specimen.Skin();
      for (size_t i = 0; i < skin.size(); ++i) {
        const std::string& bone = BoneOf(*specimen.creature.renderer, i);
        if (bone.find("Hand") != std::string::npos || bone.find("Fingers") != std::string::npos) {
          lowest = std::min(lowest, skin[i].y);
        }
      }
    }
    EXPECT_GT(lowest, 0.06F * anatomy.hind.top.y * anatomy.scale);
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

// When each foot comes down in one loop of a clip played at the ground speed that it was made for,
// as a share of the loop: right hind, left hind, right fore, left fore. A foot that never lifts
// comes down at -1.
std::array<float, 4> Landings(Species species, const Asset<Clip> CreatureClips::*played) {
  const CreatureOptions options;
  Specimen specimen(species, options);
  const Asset<Clip>& clip = specimen.creature.clips.*played;
  const float speed = played == &CreatureClips::walk ? options.walkSpeed : options.runSpeed;
  std::array<std::pair<Ref<Object>, float>, 4> feet;
  const std::array digits = {"RightToes", "LeftToes", "RightFingers", "LeftFingers"};
  for (int foot = 0; foot < 4; ++foot) {
    const Ref<Object> found = specimen.root.FindDescendant(digits[foot]);
    feet[foot] = {found, found->Position().y};
  }
  std::array<float, 4> landings{-1, -1, -1, -1};
  std::array<bool, 4> aloft{};
  specimen.Play(clip);
  const int frames = static_cast<int>(clip->length * 60);
  // Once round to see each foot lift, and twice more to see it come down.
  for (int frame = 0; frame < 3 * frames; ++frame) {
    specimen.root.Translate({0, 0, speed / 60});
    specimen.Frames();
    for (int foot = 0; foot < 4; ++foot) {
      const bool up = feet[foot].first->Position().y > feet[foot].second + 0.03F;
      if (aloft[foot] && !up && frame >= frames) {
        landings[foot] = static_cast<float>(frame % frames) / static_cast<float>(frames);
      }
      aloft[foot] = up;
    }
  }
  return landings;
}

// How far apart two landings are, either way round the loop.
float Apart(float a, float b) {
  const float apart = std::abs(a - b);
  return std::min(apart, 1 - apart);
}

// On all fours it walks with its four feet landing one after another; its run differs at a glance.
// A galloper's hind feet land close together and its forefeet half a stride later, a trotter's
// diagonal pairs land together, and the sauropod ambles with the four beats of its walk.
TEST(Runners, OnAllFoursFallIntoAnotherGait) {
  struct Case {
    Species species;
    Footfall run;
  };
  for (const auto [species, run] :
       {Case{Species::Triceratops, Footfall::Gallop}, Case{Species::Ankylosaurus, Footfall::Gallop},
        Case{Species::Stegosaurus, Footfall::Gallop},
        Case{Species::Parasaurolophus, Footfall::Gallop},
        Case{Species::Apatosaurus, Footfall::Amble}, Case{Species::Dimetrodon, Footfall::Trot}}) {
    SCOPED_TRACE(NameOf(species));
    const auto beats = [](std::array<float, 4> landed) {
      for (int a = 0; a < 4; ++a) {
        EXPECT_GE(landed[a], 0);
        for (int b = a + 1; b < 4; ++b) EXPECT_GT(Apart(landed[a], landed[b]), 0.15F);
      }
    };
    beats(Landings(species, &CreatureClips::walk));
    const auto [rightHind, leftHind, rightFore, leftFore] = Landings(species, &CreatureClips::run);
    for (const float landed : {rightHind, leftHind, rightFore, leftFore}) EXPECT_GE(landed, 0);
    switch (run) {
      case Footfall::Gallop:
        EXPECT_LT(Apart(rightHind, leftHind), 0.2F);
        EXPECT_LT(Apart(rightFore, leftFore), 0.2F);
        EXPECT_GT(Apart(rightHind, rightFore), 0.35F);
        break;
      case Footfall::Trot:
        EXPECT_LT(Apart(rightHind, leftFore), 0.06F);
        EXPECT_LT(Apart(leftHind, rightFore), 0.06F);
        EXPECT_GT(Apart(rightHind, leftHind), 0.4F);
        break;
      case Footfall::Amble:
        beats({rightHind, leftHind, rightFore, leftFore});
        break;
    }
  }
}

// On all fours, its run flings its forefeet far out ahead of its shoulders and its hind feet far
// out behind its hips at full stride, further than its walk, in which a heavy beast keeps three
// feet down. As a galloper's trunk rocks, its neck swings against it to hold its head steadier,
// and its tail streams out behind rather than flailing up and down.
TEST(Runners, OnAllFoursStretchOutInTheirRun) {
  struct Stride {
    // The least of how far ahead a forefoot and behind a hind foot get, in lengths of that leg.
    float reach = INFINITY;
    int leastDown = 4;
    // How far the head and the chest rise and fall, and the tip of the tail against the hips.
    float headSwing = 0;
    float chestSwing = 0;
    float tailSwing = 0;
  };
  const auto strides = [](Species species, const Asset<Clip> CreatureClips::*played) {
    Specimen specimen(species);
    const Anatomy& anatomy = AnatomyOf(species);
    const Rig& rig = Rig::Of(species);
    const auto at = [&](const std::string& name) {
      return specimen.root.FindDescendant(name)->Position();
    };
    std::map<std::string, float> ground;
    for (const char* side : {"Left", "Right"}) {
      for (const char* digits : {"Toes", "Fingers"}) {
        ground[std::string(side) + digits] = at(std::string(side) + digits).y;
      }
    }
    const auto range = [](std::pair<float, float> span) { return span.second - span.first; };
    std::array<std::pair<float, float>, 3> spans;
    spans.fill({INFINITY, -INFINITY});
    const auto spread = [](std::pair<float, float>& span, float y) {
      span = {std::min(span.first, y), std::max(span.second, y)};
    };
    Stride stride;
    std::array<float, 2> reached{-INFINITY, -INFINITY};
    const std::string& tip = rig.skeleton[rig.tail.back()].name;
    constexpr int Frames = 60;
    for (int frame = 0; frame < Frames; ++frame) {
      StrikePose(specimen.root, *(specimen.creature.clips.*played), (frame + 0.5F) / Frames);
      int down = 0;
      for (const auto& [digits, y] : ground) down += at(digits).y < y + 0.03F;
      stride.leastDown = std::min(stride.leastDown, down);
      const float scale = anatomy.scale;
      for (const char* side : {"Left", "Right"}) {
        const std::string named(side);
        reached[0] = std::max(reached[0], (at(named + "Fingers").z - at(named + "Arm").z) /
                                              (anatomy.fore.top.y * scale));
        reached[1] = std::max(reached[1], (at(named + "Thigh").z - at(named + "Toes").z) /
                                              (anatomy.hind.top.y * scale));
      }
      spread(spans[0], specimen.creature.heads.front().object->Position().y);
      spread(spans[1], at("Chest").y);
      spread(spans[2], at(tip).y - at("Hips").y);
    }
    const float hips = anatomy.hind.top.y * anatomy.scale;
    stride.reach = std::min(reached[0], reached[1]);
    stride.headSwing = range(spans[0]) / hips;
    stride.chestSwing = range(spans[1]) / hips;
    stride.tailSwing = range(spans[2]) / hips;
    return stride;
  };
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (!anatomy.OnAllFours()) continue;
    SCOPED_TRACE(NameOf(species));
    const Stride walk = strides(species, &CreatureClips::walk);
    const Stride run = strides(species, &CreatureClips::run);
    EXPECT_GT(run.reach, 0.5F);
    EXPECT_GT(run.reach, walk.reach + 0.15F);
    if (anatomy.Heavy()) {
      EXPECT_EQ(walk.leastDown, 3);
    }
    if (anatomy.run == Footfall::Gallop) {
      EXPECT_LT(run.headSwing, run.chestSwing);
      EXPECT_LT(run.tailSwing, 0.45F);
    }
  }
}

// Heavy on two legs, it cannot bound, and its run is a charge: lower and with a deeper bob than
// its walk, in longer and quicker strides.
TEST(HeavyBeasts, RunLowerWithADeeperBobInLongerQuickerStrides) {
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (!anatomy.Heavy() || anatomy.OnAllFours()) continue;
    SCOPED_TRACE(NameOf(species));
    const CreatureOptions options;
    // The torso's mean height and its rise and fall.
    const auto carried = [&](const Asset<Clip> CreatureClips::*played) {
      Specimen specimen(species, options);
      const Asset<Clip>& clip = specimen.creature.clips.*played;
      specimen.Play(clip);
      float sum = 0;
      float low = INFINITY;
      float high = -INFINITY;
      const int frames = static_cast<int>(clip->length * 60);
      for (int frame = 0; frame < frames; ++frame) {
        specimen.Frames();
        const float y = specimen.creature.torso->Position().y;
        sum += y;
        low = std::min(low, y);
        high = std::max(high, y);
      }
      return std::pair(sum / static_cast<float>(frames), high - low);
    };
    const auto [walkHeight, walkBob] = carried(&CreatureClips::walk);
    const auto [runHeight, runBob] = carried(&CreatureClips::run);
    const Specimen specimen(species, options);
    const CreatureClips& clips = specimen.creature.clips;
    EXPECT_LT(runHeight, walkHeight - 0.1F * specimen.creature.height);
    EXPECT_GT(runBob, 4.5F * walkBob);
    EXPECT_LT(clips.run->length, 0.9F * clips.walk->length);
    EXPECT_GT(clips.run->length * options.runSpeed, 1.1F * clips.walk->length * options.walkSpeed);
  }
}

// A footstep is heard as a hind foot comes down.
TEST_P(EverySpecies, StepsAsAHindFootComesDown) {
  for (const Asset<Clip> CreatureClips::*clip : {&CreatureClips::walk, &CreatureClips::run}) {
    const auto landings = Landings(species, clip);
    Specimen specimen(species);
    const Asset<Clip>& played = specimen.creature.clips.*clip;
    std::vector<float> steps;
    const int frames = static_cast<int>(played->length * 60);
    int frame = 0;
    specimen.player.On(creature_events::Step,
                       [&] { steps.push_back(static_cast<float>(frame) / frames); });
    specimen.Play(played);
    for (; frame < frames; ++frame) specimen.Frames();
    ASSERT_EQ(steps.size(), 2) << (clip == &CreatureClips::walk ? "walking" : "running");
    for (const float step : steps) {
      EXPECT_LT(std::min(Apart(step, landings[0]), Apart(step, landings[1])), 0.05F)
          << (clip == &CreatureClips::walk ? "walking" : "running") << " at " << step;
    }
  }
}

// It never leaves the ground in its pounce. In its jump all its feet leave it for long enough to be
// seen off it, tucked up under a body lifted by a good part of its height at the hips, if lower
// than a light one's, and one on all fours bounds with its back near level: reared up on its hind
// legs, an armoured beast looked to be begging.
TEST(HeavyBeasts, KeepAFootDownInTheirPouncesAndSpringClearInTheirJumps) {
  for (int row = 0; row < SpeciesCount; ++row) {
    const auto species = static_cast<Species>(row);
    const Anatomy& anatomy = AnatomyOf(species);
    if (!anatomy.Heavy()) continue;
    SCOPED_TRACE(NameOf(species));
    {
      Specimen pouncing(species);
      EXPECT_LT(Airborne(pouncing, pouncing.creature.clips.pounce, 0).first, 0.1F);
    }
    // Measured at the soles and the tips of the toes: a heavy foot's joints may rise while its
    // toes hang down to the ground, and it would look to stand on tiptoe.
    Specimen jumping(species);
    const SkinnedMeshRenderer& renderer = *jumping.creature.renderer;
    std::vector<size_t> soles;
    for (size_t vertex = 0; vertex < renderer.mesh->skin.size(); ++vertex) {
      const std::string& bone = BoneOf(renderer, vertex);
      const bool foot = bone.ends_with("Toes") || bone.ends_with("Foot");
      const bool forefoot = bone.ends_with("Fingers") || bone.ends_with("Hand");
      if (foot || (forefoot && anatomy.OnAllFours())) soles.push_back(vertex);
    }
    const auto lowest = [&] {
      const std::vector<Vec3> skin = jumping.Skin();
      float y = INFINITY;
      for (const size_t vertex : soles) y = std::min(y, skin[vertex].y);
      return y;
    };
    // How far the back is tipped up, from the hips to the chest.
    const Object& hipBone = *jumping.root.FindDescendant("Hips");
    const Object& chest = *jumping.root.FindDescendant("Chest");
    const auto pitch = [&] {
      const Vec3 back = chest.Position() - hipBone.Position();
      return glm::degrees(std::atan2(back.y, back.z));
    };
    const float ground = lowest();
    const float standing = hipBone.Position().y;
    const float level = pitch();
    const Asset<Clip>& jump = jumping.creature.clips.jump;
    jumping.Play(jump);
    float hop = 0;
    float lift = 0;
    int aloft = 0;
    float reared = 0;
    for (int frame = 0; frame < jump->length * 60; ++frame) {
      jumping.Frames();
      const float clear = lowest() - ground;
      hop = std::max(hop, clear);
      lift = std::max(lift, hipBone.Position().y - standing);
      aloft += clear > 0.05F;
      reared = std::max(reared, pitch() - level);
    }
    const float hips = anatomy.hind.top.y * anatomy.scale;
    EXPECT_GT(lift, 0.25F * hips);
    EXPECT_LT(lift, 0.5F * hips);
    EXPECT_GT(hop, lift + 0.1F * hips) << "legs tucked";
    EXPECT_GT(aloft, 15) << "frames off the ground";
    if (anatomy.OnAllFours()) {
      EXPECT_LT(reared, 12);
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
