#include "content/art/creatures/Creature.h"

#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/creatures/Motions.h"

namespace fern::art {
namespace {

// The options, in the measures of the anatomy.
struct Fit {
  Fit(const Rig& rig, const CreatureOptions& options)
      : scale(rig.anatomy.scale * options.scale),
        walkSpeed(options.walkSpeed / scale),
        runSpeed(options.runSpeed / scale) {
    prey.height = options.biteHeight / scale;
    const float snout = (options.biteDistance - options.biteGap) / scale;
    const float shortestBite =
        std::max(rig.Snout().z, motions::BiteReach(rig, prey.height)) + 0.12F * rig.HipHeight();
    rootZ = std::max(rig.anatomy.belly.z * 0.6F, shortestBite - snout);
    prey.distance = rootZ + snout;
  }

  float scale;
  float walkSpeed;
  float runSpeed;
  motions::Prey prey;
  // Which point of the body stands over the root.
  float rootZ = 0;
};

Figure FigureOf(const Rig& rig) {
  return {fmt::format("creature {}", rig.anatomy.name), rig.skeleton,
          [&rig] { return CreatureSculptor::Design(rig); }};
}

CreatureClips ClipsOf(const Rig& rig, const Fit& fit) {
  const auto clip = [&](std::string_view name, auto make, auto... arguments) {
    return Asset<Clip>(fmt::format("{} {}", rig.anatomy.name, name),
                       [&rig, make, arguments...] { return make(rig, arguments...); });
  };
  const std::string prey = fmt::format("{} {}", fit.prey.distance, fit.prey.height);
  return {.walk = clip(fmt::format("walk {}", fit.walkSpeed), motions::Walk, fit.walkSpeed),
          .run = clip(fmt::format("run {}", fit.runSpeed), motions::Run, fit.runSpeed),
          .idle1 = clip("look about", motions::LookAbout),
          .idle2 = clip("forage", motions::Forage),
          .alert = clip("alert", motions::Alert),
          .crouch = clip("crouch", motions::Crouch),
          .attack = clip("attack " + prey, motions::Attack, fit.prey, false),
          .pounce = clip("pounce " + prey, motions::Attack, fit.prey, true),
          .roar = clip("roar", motions::Roar),
          .breath = clip("breath", motions::Breath),
          .jump = clip("jump", motions::Jump),
          .hurt = clip("hurt", motions::Hurt),
          .stagger = clip(fmt::format("stagger {}", fit.runSpeed), motions::Stagger, fit.runSpeed),
          .death = clip("death", motions::Death)};
}

// Makes the hit boxes of one creature from its anatomy.
class BoxFitter {
 public:
  BoxFitter(const Rig& rig, const std::vector<Ref<Object>>& bones)
      : rig(rig), anatomy(rig.anatomy), bones(bones) {}

  // It stops short of the head, so that a shot from the front can reach that.
  HitBox Body(Object& root, const Fit& fit) const {
    const float width =
        std::max(anatomy.belly.width, anatomy.hind.top.x + anatomy.hind.top.radius * 0.4F);
    const float top =
        std::max(anatomy.hips.y + anatomy.hips.radius, anatomy.belly.y + anatomy.belly.radius);
    const float front = std::min(anatomy.chest.z + anatomy.chest.radius * 0.6F, rig.headOrigin.z);
    const Vec3 low(-width, anatomy.hind.ankle.y, anatomy.tail[0].z - fit.rootZ);
    const Vec3 high(width, top, front - fit.rootZ);
    return {root, (high - low) * fit.scale, (high + low) * (fit.scale / 2)};
  }

  HitBox Head(int side) const {
    const HeadAnatomy& head = anatomy.head;
    const Vec3 high(head.back.width + head.crest.width + 0.03F,
                    head.back.height + head.crest.height + 0.03F, 1.03F);
    const Vec3 low(-high.x, -1.6F * head.jawDepth, -0.05F);
    const Vec3 center = rig.OnHead((low + high) / 2.0F) - rig.skeleton[rig.head].position;
    return {bones[rig.Sided(rig.head, side)], (high - low) * head.length, center, rig.headTilt};
  }

  std::vector<HitBox> Limbs() const {
    const Vertebra& belly = anatomy.belly;
    std::vector<HitBox> boxes{
        Along(rig.belly, PositionOf(anatomy.tail[0]),
              PositionOf(anatomy.neck[0]) * Vec3(1, 0, 1) + axis::Up * anatomy.chest.y,
              {belly.width, belly.radius})};
    for (size_t i = 0; i < rig.tail.size(); i += 2) {
      const Vertebra& from = anatomy.tail[i];
      const Vertebra& to = anatomy.tail[std::min(i + 2, rig.tail.size())];
      boxes.push_back(Along(rig.tail[i], PositionOf(from), PositionOf(to),
                            Vec2(from.width, from.radius) * 0.85F));
    }
    for (int side = 0; side < rig.HeadCount(); ++side) AddNeck(boxes, side);
    for (int side = 0; side < 2; ++side) {
      boxes.push_back(Shin(anatomy.hind, rig.hind, side));
      if (anatomy.OnAllFours()) boxes.push_back(Shin(anatomy.fore, rig.fore, side));
    }
    return boxes;
  }

 private:
  HitBox Along(int bone, Vec3 from, Vec3 to, Vec2 radii) const {
    return {bones[bone], Vec3(radii * 1.9F, Distance(from, to)),
            (from + to) / 2.0F - rig.skeleton[bone].position, LookRotation(to - from)};
  }

  HitBox Shin(const LimbAnatomy& limb, const Rig::Limb& limbBones, int side) const {
    return Along(rig.Sided(limbBones[1], side), OnSide(limb.middle.Position(), side),
                 OnSide(Lerp(limb.ankle.Position(), limb.ball.Position(), 0.5F), side),
                 Vec2(limb.middle.radius));
  }

  void AddNeck(std::vector<HitBox>& boxes, int side) const {
    for (size_t i = 0; i < rig.neck.size(); i += 2) {
      const Vertebra& from = anatomy.neck[i];
      const Vec3 to = rig.NeckPoint(std::min(i + 2, rig.neck.size()));
      boxes.push_back(Along(rig.Sided(rig.neck[i], side), OnSide(rig.NeckPoint(i), side),
                            OnSide(to, side), Vec2(from.width, from.radius) * 0.85F));
    }
  }

  const Rig& rig;
  const Anatomy& anatomy;
  const std::vector<Ref<Object>>& bones;
};

void Measure(Creature& creature, const Rig& rig, float scale) {
  const Anatomy& anatomy = rig.anatomy;
  const Vec3 crown = rig.OnHead({0, anatomy.head.back.height + anatomy.head.crest.height, 0.2F});
  creature.height = std::max(crown.y * scale, creature.body.center.y + creature.body.size.y / 2);
  creature.length = (rig.Snout().z - anatomy.tail.back().z) * scale;
  creature.radius = creature.body.size.x / 2;
  const float girth = anatomy.belly.radius * scale;
  using sounds::BodySize;
  creature.size = girth < 0.5F   ? BodySize::Small
                  : girth < 0.9F ? BodySize::Medium
                                 : BodySize::Large;
}

}  // namespace

Creature AddCreature(Object& root, Species species, const CreatureOptions& options) {
  const Rig& rig = Rig::Of(species);
  const Fit fit(rig, options);
  Object& model = root.AddChild("Model", {0, 0, -fit.rootZ * fit.scale});
  model.SetLocalScale(fit.scale);
  const std::vector<Ref<Object>> bones = rig.skeleton.Instantiate(model);
  const Vec3 mouth = rig.OnHead({0, -0.12F, 0.9F}) - rig.skeleton[rig.head].position;
  const BoxFitter boxes(rig, bones);
  Creature creature{.model = model,
                    .renderer = FigureOf(rig).Dress(model, bones),
                    .torso = bones[rig.belly],
                    .head = bones[rig.head],
                    .jaw = bones[rig.jaw],
                    .mouth = bones[rig.head]->AddChild("Mouth", mouth),
                    .body = boxes.Body(root, fit),
                    .limbs = boxes.Limbs(),
                    .clips = ClipsOf(rig, fit)};
  for (int side = 0; side < rig.HeadCount(); ++side) creature.heads.push_back(boxes.Head(side));
  Measure(creature, rig, fit.scale);
  return creature;
}

CreatureClips PrepareCreature(Species species, const CreatureOptions& options) {
  const Rig& rig = Rig::Of(species);
  FigureOf(rig);
  return ClipsOf(rig, Fit(rig, options));
}

std::string_view NameOf(Species species) { return Rig::Of(species).anatomy.name; }

}  // namespace fern::art
