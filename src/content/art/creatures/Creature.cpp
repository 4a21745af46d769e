/*
 * Builds a species' body under a root object and gathers its bones, skin, hit boxes, clips and
 * measures. The options arrive in the root's space; Fit divides them by the overall scale, the
 * clips are made in those smaller measures, and Measure multiplies back. AddCreature and
 * PrepareCreature share FigureOf and ClipsOf, so both ask for the same mesh and clips when given
 * the same species and options.
 */
#include "content/art/creatures/Creature.h"

#include "content/art/creatures/CreatureSculptor.h"
#include "content/art/creatures/HidePainter.h"
#include "content/art/creatures/HitBoxes.h"
#include "content/art/creatures/Motions.h"

namespace fern::art {
namespace {

// The options, in the measures of the anatomy.
struct Fit {
  // At an overall scale of 2, a run of 3 becomes 1.5 here, and the scaled model covers 3 again.
  // Neither scale may be 0.
  Fit(const Rig& rig, const CreatureOptions& options)
      : scale(rig.anatomy.scale * options.scale),
        walkSpeed(options.walkSpeed / scale),
        runSpeed(options.runSpeed / scale) {
    prey.height = options.biteHeight / scale;
    prey.watching = options.bitesCamera;
    const float snout = (options.biteDistance - options.biteGap) / scale;
    // The nearest that the snout can strike, measured from the hips, with some hip height to
    // spare.
    const float shortestBite =
        std::max(rig.Snout().z, motions::BiteReach(rig, prey.height)) + 0.12F * rig.HipHeight();
    // Sets a long creature back when its victim is close. With a shortest bite of 6 and a snout
    // wanted 4.5 ahead of the root, rootZ is at least 1.5, and the prey's distance, counted from
    // the hips, comes to 6.
    rootZ = std::max(rig.anatomy.belly.z * 0.6F, shortestBite - snout);
    prey.distance = rootZ + snout;
  }

  // Must stay declared before the speeds, whose initialisers divide by it.
  float scale;
  float walkSpeed;
  float runSpeed;
  motions::Prey prey;
  // Which point of the body stands over the root.
  float rootZ = 0;
};

// Hind pair first, then the fore pair if it stands on them: two entries or four. `bones` must be
// in the rig's own order.
std::vector<std::array<Ref<Object>, 4>> LegsOf(const Rig& rig,
                                               const std::vector<Ref<Object>>& bones) {
  std::vector<const Rig::Limb*> limbs = {&rig.hind};
  if (rig.anatomy.OnAllFours()) limbs.push_back(&rig.fore);
  std::vector<std::array<Ref<Object>, 4>> legs;
  for (const Rig::Limb* limb : limbs) {
    for (int side = 0; side < 2; ++side) {
      auto& leg = legs.emplace_back();
      for (size_t joint = 0; joint < leg.size(); ++joint) {
        leg[joint] = bones[rig.Sided((*limb)[joint], side)];
      }
    }
  }
  return legs;
}

Figure FigureOf(const Rig& rig) {
  // The recipe holds the rig by reference, so the rig must outlive it.
  return {fmt::format("creature {}", rig.anatomy.name), rig.skeleton,
          [&rig] { return CreatureSculptor::Design(rig); }};
}

SkinnedMeshRenderer& Dress(const Rig& rig, Object& model, std::vector<Ref<Object>> bones) {
  SkinnedMeshRenderer& renderer = FigureOf(rig).Dress(model, std::move(bones));
  // Finer than the head's share of the texture can show, and sharp however near it comes.
  renderer.material.detail = Detail::Scales;
  renderer.material.detailSize = rig.anatomy.head.length * HidePainter::HeadScale;
  renderer.material.detailStrength = 1.2F;
  return renderer;
}

CreatureClips ClipsOf(const Rig& rig, const Fit& fit) {
  // Every clip keeps the species out of the ground, so it waits in the queue for its outline.
  const Asset<Outline> outline = motions::OutlineOf(rig);
  // The arguments are captured by value, as the clip may be made after `fit` is gone:
  // PrepareCreature passes a temporary.
  const auto clip = [&](std::string_view name, auto make, auto... arguments) {
    return Asset<Clip>(
        fmt::format("{} {}", rig.anatomy.name, name), outline,
        [&rig, make, arguments...](const Outline&) { return make(rig, arguments...); });
  };
  const auto leapsOutOfRun = [&] {
    std::vector<Asset<Clip>> leaps;
    for (int step = 0; step < CreatureClips::LeapsOutOfRun; ++step) {
      // Runs from 0 to 0.875 in eighths; 1 would be the start of the stride again.
      const float stride = static_cast<float>(step) / CreatureClips::LeapsOutOfRun;
      leaps.push_back(clip(fmt::format("leap out of run {} {}", fit.runSpeed, step), motions::Leap,
                           fit.runSpeed, true, stride));
    }
    return leaps;
  };
  // The faster of the two paces is run and the other walked, whatever the states that play them
  // are called: a walk that went faster than the run would read as the slower gait.
  const bool walksFaster = fit.walkSpeed > fit.runSpeed;
  // A walk of 4 and a run of 3 give `walk` the running gait and `run` the walking one. At equal
  // speeds each keeps its own.
  const auto stride = [&](float speed, bool runs) {
    return clip(fmt::format("{} {}", runs ? "run" : "walk", speed),
                runs ? motions::Run : motions::Walk, speed);
  };
  // Part of the clip's name, so that attacks fitted to different victims are told apart.
  const std::string prey =
      fmt::format("{} {} {}", fit.prey.distance, fit.prey.height, fit.prey.watching);
  // The leaps' last two arguments are whether it lands running and the point of the stride it
  // springs from, -1 for a stand.
  return {
      .walk = stride(fit.walkSpeed, walksFaster),
      .run = stride(fit.runSpeed, !walksFaster),
      .idle1 = clip("look about", motions::LookAbout),
      .idle2 = clip("forage", motions::Forage),
      .alert = clip("alert", motions::Alert),
      .crouch = clip("crouch", motions::Crouch),
      .attack = clip("attack " + prey, motions::Attack, fit.prey, false),
      .pounce = clip("pounce " + prey, motions::Attack, fit.prey, true),
      .roar = clip("roar", motions::Roar),
      .breath = clip("breath", motions::Breath),
      .jump = clip("jump", motions::Jump),
      .leap = clip(fmt::format("leap {}", fit.runSpeed), motions::Leap, fit.runSpeed, false, -1.0F),
      .runningLeap = clip(fmt::format("running leap {}", fit.runSpeed), motions::Leap, fit.runSpeed,
                          true, -1.0F),
      .leapsOutOfRun = leapsOutOfRun(),
      .hurt = clip("hurt", motions::Hurt),
      .stagger = clip(fmt::format("stagger {}", fit.runSpeed), motions::Stagger, fit.runSpeed),
      .death = clip("death", motions::Death)};
}

void Measure(Creature& creature, const Rig& rig, const Fit& fit) {
  const Anatomy& anatomy = rig.anatomy;
  const float scale = fit.scale;
  const Vec3 crown = rig.OnHead({0, anatomy.head.back.height + anatomy.head.crest.height, 0.2F});
  // The body box is already in the root's space; only the crown and the sail still need scaling.
  creature.height = std::max(crown.y * scale, creature.body.center.y + creature.body.size.y / 2 +
                                                  anatomy.sailHeight * scale);
  const Asset<Outline> outline = motions::OutlineOf(rig);
  float top = 0;
  for (const auto* landmarks : {&outline->head, &outline->tail, &outline->limbs}) {
    for (const Landmark& landmark : *landmarks) top = std::max(top, landmark.position.y);
  }
  for (const Vec3& point : outline->flank) top = std::max(top, point.y);
  creature.crown = std::max(creature.height, top * scale);
  creature.length = (rig.Snout().z - anatomy.tail.back().z) * scale;
  creature.radius = creature.body.size.x / 2;
  const float feet =
      anatomy.OnAllFours() ? (anatomy.hind.ball.z + anatomy.fore.ball.z) / 2 : anatomy.hind.ball.z;
  // Both are measured from the hips: rootZ 1.2 and feet at 0.3, at scale 2, put the feet 1.8
  // behind the root. Negative if they stand ahead of it.
  creature.feetBehind = (fit.rootZ - feet) * scale;
  const float girth = anatomy.belly.radius * scale;
  using sounds::BodySize;
  // The limits belong to the larger size: 0.5 is Medium and 0.9 is Large.
  creature.size = girth < 0.5F   ? BodySize::Small
                  : girth < 0.9F ? BodySize::Medium
                                 : BodySize::Large;
}

}  // namespace

Creature AddCreature(Object& root, Species species, const CreatureOptions& options) {
  const Rig& rig = Rig::Of(species);
  const Fit fit(rig, options);
  // The model's own scale does not act on its offset, so the offset is scaled here.
  Object& model = root.AddChild("Model", {0, 0, -fit.rootZ * fit.scale});
  model.SetLocalScale(fit.scale);
  const std::vector<Ref<Object>> bones = rig.skeleton.Instantiate(model);
  // Taken relative to the head bone, since the mouth becomes its child.
  const Vec3 mouth = rig.OnHead({0, -0.12F, 0.9F}) - rig.skeleton[rig.head].position;
  Creature creature{.model = model,
                    .renderer = Dress(rig, model, bones),
                    .torso = bones[rig.belly],
                    .head = bones[rig.head],
                    .jaw = bones[rig.jaw],
                    .mouth = bones[rig.head]->AddChild("Mouth", mouth),
                    .legs = LegsOf(rig, bones),
                    .body = BodyBox(rig, root, fit.rootZ, fit.scale),
                    .heads = HeadBoxes(rig, bones),
                    .limbs = LimbBoxes(rig, bones),
                    .clips = ClipsOf(rig, fit)};
  // Comes last because it reads the body box.
  Measure(creature, rig, fit);
  return creature;
}

// Spares a later spawn the wait only if the options match, since speeds and bite are part of what
// ClipsOf asks for.
CreatureClips PrepareCreature(Species species, const CreatureOptions& options) {
  const Rig& rig = Rig::Of(species);
  FigureOf(rig);
  return ClipsOf(rig, Fit(rig, options));
}

std::string_view NameOf(Species species) { return Rig::Of(species).anatomy.name; }

}  // namespace fern::art
