#include "content/art/creatures/Creature.h"
#include "engine/animation/PoseMixer.h"
#include "engine/render/Renderer.h"
#include "playtest/tour/Stops.h"
#include "playtest/tour/Studio.h"

namespace fern::playtest {
namespace {

using ClipOf = Asset<Clip> art::CreatureClips::*;

// One creature at a time on a bare floor.
class CreatureStudio : public Studio {
 public:
  using Studio::Studio;

  void Show(int species) {
    Build([&] { creature = art::AddCreature(NewSubject(), static_cast<art::Species>(species)); });
    // The studio's long lens stands far off, and must still see all the detail.
    creature.renderer->levels.clear();
    Strike(&art::CreatureClips::idle1, 0);
  }

  void Strike(ClipOf clip, float phase) { StrikePose(*subject, *(creature.clips.*clip), phase); }

  // Where in the clip the body is highest: in a run that bounds, the top of the leap between two
  // steps, which moments spaced from elsewhere can miss.
  float Highest(ClipOf clip) {
    constexpr int Steps = 48;
    float highest = -INFINITY;
    float phase = 0;
    for (int step = 0; step < Steps; ++step) {
      Strike(clip, static_cast<float>(step) / Steps);
      const float height = creature.torso->Position().y;
      if (height > highest + 0.001F) {
        highest = height;
        phase = static_cast<float>(step) / Steps;
      }
    }
    return phase;
  }

  Picture ShootWhole(float yaw) {
    const float nose = creature.mouth->Position().z;
    const float height = std::max(creature.length * 0.64F, creature.height * 1.4F);
    return Shoot({0, creature.height * 0.55F, nose - creature.length * 0.47F}, height, yaw);
  }

  // As the victim of its attack sees it.
  Picture ShootAsPrey() {
    const art::CreatureOptions options;
    camera.object.SetPose({0, options.biteHeight, options.biteDistance}, Euler(-8, 180, 0));
    return Capture(60);
  }

  art::Creature creature;
};

}  // namespace

void VisitCreatures(Tour& tour) {
  CreatureStudio studio(tour, {1280, 720});
  ContactSheet sides(3, 2);
  ContactSheet fronts(3, 2);
  ContactSheet heads(3, 2);
  ContactSheet headsFront(3, 2);
  ContactSheet fallen(3, 2);
  ContactSheet fallenFront(3, 2);
  ContactSheet fallenBack(3, 2);
  for (int species = 0; species < art::SpeciesCount; ++species) {
    studio.Show(species);
    const art::Creature& creature = studio.creature;
    sides.Add(studio.ShootWhole(270));
    fronts.Add(studio.Shoot(axis::Up * (creature.height * 0.55F), creature.height * 1.6F, 195));
    studio.Strike(&art::CreatureClips::death, 1);
    fallen.Add(studio.Shoot(creature.torso->Position(), creature.length * 0.55F, 240));
    // From ahead too, where the roll of the trunk, and of what stands on its back, shows.
    fallenFront.Add(studio.Shoot(creature.torso->Position(), creature.length * 0.55F, 180));
    // And from its back, where a sail or plates lie along the ground.
    fallenBack.Add(studio.Shoot(creature.torso->Position(), creature.length * 0.55F, 60));
    studio.Strike(&art::CreatureClips::roar, 0.5F);
    const art::HitBox& head = creature.heads.front();
    const float size = creature.model->Scale().x * std::max(head.size.z, head.size.y);
    heads.Add(studio.Shoot(head.object->TransformPoint(head.center), size * 1.6F, 235));
    // Head-on, with its mouth shut, as one that charges is seen.
    studio.Strike(&art::CreatureClips::idle1, 0);
    headsFront.Add(studio.Shoot(head.object->TransformPoint(head.center), size * 1.1F, 180));
  }
  tour.Save("creatures-side", sides);
  tour.Save("creatures-front", fronts);
  tour.Save("creatures-heads", heads);
  tour.Save("creatures-heads-front", headsFront);
  tour.Save("creatures-fallen", fallen);
  tour.Save("creatures-fallen-front", fallenFront);
  tour.Save("creatures-fallen-back", fallenBack);
}

// A sheet a species, with a row for each clip.
void VisitCreatureClips(Tour& tour) {
  using Clips = art::CreatureClips;
  constexpr int Frames = 6;
  CreatureStudio studio(tour, {330, 180});
  for (int species = 0; species < art::SpeciesCount; ++species) {
    studio.Show(species);
    ContactSheet sheet(Frames, 1);
    for (const ClipOf clip :
         {&Clips::walk, &Clips::run, &Clips::idle1, &Clips::idle2, &Clips::attack, &Clips::pounce,
          &Clips::roar, &Clips::jump, &Clips::hurt, &Clips::death}) {
      // The run from the top of a stride, so that one that leaves the ground is seen off it.
      const float start = clip == &Clips::run ? studio.Highest(clip) - 1.0F / Frames : 0;
      for (int frame = 1; frame <= Frames; ++frame) {
        const float phase = start + static_cast<float>(frame) / Frames;
        studio.Strike(clip, phase > 1 ? phase - 1 : phase);
        sheet.Add(clip == &Clips::attack ? studio.ShootAsPrey()
                                         : studio.ShootWhole(clip == &Clips::death ? 225 : 265));
      }
    }
    tour.Save(fmt::format("clips-{}", art::NameOf(static_cast<art::Species>(species))), sheet);
  }
}

}  // namespace fern::playtest
