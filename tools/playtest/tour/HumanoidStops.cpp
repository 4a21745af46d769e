/*
 * Photographs archers, goblins and walkers, first as still portraits and then as strips of frames
 * from their clips. The studio keeps one current subject, and its helpers pose and frame that one,
 * so a figure's pictures must be taken before the next is added. The last visit leaves the studio
 * for the real archery scene and steers the archer with a finger.
 */
#include "content/art/humanoids/Humanoids.h"
#include "content/art/humanoids/Walkers.h"
#include "engine/animation/Animator.h"
#include "game/shared/Scenes.h"
#include "playtest/bot/Thumbs.h"
#include "playtest/tour/Stops.h"
#include "playtest/tour/Studio.h"

namespace fern::playtest {
namespace {

using art::GoblinKind;
using art::Outfit;
using art::WalkerKind;

// Also the number of columns in the clip sheets, so a clip fills exactly one row.
constexpr int Frames = 8;
constexpr GoblinKind Goblins[] = {GoblinKind::Scout, GoblinKind::Slinger};
constexpr WalkerKind Walkers[] = {WalkerKind::Runner, WalkerKind::Grunt, WalkerKind::Brute};

// One figure at a time on a bare floor.
class HumanoidStudio : public Studio {
 public:
  using Studio::Studio;

  // Turned to face the sun.
  art::Archer ShowArcher(Outfit outfit) {
    return art::AddArcher(NewSubject({}, Euler(0, 220, 0)), outfit);
  }

  // Aim point and framing both grow with the height, so short and tall figures fill the picture
  // alike. A height of 2.2 gives a point 1.21 up and a framing of 2.97.
  Picture ShootWhole(float height, float yaw) {
    return Shoot(axis::Up * (height * 0.55F), height * 1.35F, yaw);
  }

  // Needs a descendant named "Head" in the current subject. The aim is a little above that joint,
  // so it follows the head when a pose moves it.
  Picture ShootFace(float height, float yaw) {
    return Shoot(subject->FindDescendant("Head")->Position() + axis::Up * 0.15F, height, yaw);
  }

  void AddRow(ContactSheet& sheet, const Clip& clip, float height, float yaw) {
    for (int frame = 0; frame < Frames; ++frame) {
      // Samples the middle of each eighth, from 0.0625 to 0.9375. Sampling both ends of a looping
      // clip would show the same pose twice.
      StrikePose(*subject, clip, (static_cast<float>(frame) + 0.5F) / Frames);
      sheet.Add(ShootWhole(height, yaw));
    }
  }
};

// Copies row by row onto the end of an empty pixel list. The rectangle must lie wholly inside the
// source, since the iterators are not checked against its edges.
Picture Cropped(const Picture& whole, glm::ivec2 corner, glm::ivec2 size) {
  Picture part{size.x, size.y};
  for (int y = corner.y; y < corner.y + size.y; ++y) {
    const auto row = whole.pixels.begin() + y * whole.width + corner.x;
    part.pixels.insert(part.pixels.end(), row, row + size.x);
  }
  return part;
}

void ShowArchers(Tour& tour, HumanoidStudio& studio) {
  ContactSheet sheet(4, 2);
  for (const Outfit outfit : {Outfit::Ranger, Outfit::Ember, Outfit::Warden}) {
    const art::Archer archer = studio.ShowArcher(outfit);
    sheet.Add(studio.ShootWhole(2.2F, 190));
    sheet.Add(studio.ShootFace(0.95F, 180));
    StrikePose(*studio.subject, *archer.aim, 0);
    // The body is posed directly, but the bow has an animator of its own, which needs the wait
    // below to move to its aiming state.
    archer.bow->Get<Animator>()->SetBool("Aiming", true);
    // Child 0 is shown for Ember and child 1 for Warden. Ranger gets neither.
    archer.idleArrow->Child(0).SetActive(outfit == Outfit::Ember);
    archer.idleArrow->Child(1).SetActive(outfit == Outfit::Warden);
    studio.session.Wait(0.3);
    sheet.Add(studio.Shoot({-0.2F, 1.4F, 0.2F}, 3, 220));
    sheet.Add(studio.ShootWhole(2.4F, 10));
  }
  tour.Save("humanoids-archers", sheet);
}

void ShowRaiders(Tour& tour, HumanoidStudio& studio) {
  ContactSheet sheet(4, 2);
  // Two pictures to a figure: the five raiders give ten, and the ice pieces and the bow complete
  // three rows of four.
  const auto add = [&](const Clip& clip, float height) {
    StrikePose(*studio.subject, clip, 0.2F);
    sheet.Add(studio.ShootWhole(height, 205));
    sheet.Add(studio.ShootFace(1.3F, 210));
  };
  for (const GoblinKind kind : Goblins) add(*art::AddGoblin(studio.NewSubject(), kind).toss, 2.3F);
  for (const WalkerKind kind : Walkers) {
    const art::Walker walker = art::AddWalker(studio.NewSubject(), kind);
    add(*walker.clips.walk, walker.height * 1.1F);
  }
  art::AddIcePieces(studio.NewSubject(), WalkerKind::Grunt);
  sheet.Add(studio.ShootWhole(2.3F, 205));
  // From the side the arrow lies on, seen a little from behind.
  art::AddFirstPersonBow(studio.NewSubject(axis::Up * 1.2F));
  sheet.Add(studio.Shoot({0, 1.2F, 0.1F}, 1.9F, 60));
  tour.Save("humanoids-raiders", sheet);
}

}  // namespace

void VisitHumanoids(Tour& tour) {
  HumanoidStudio studio(tour, {900, 1000});
  ShowArchers(tour, studio);
  ShowRaiders(tour, studio);
}

// A row for each clip.
void VisitHumanoidClips(Tour& tour) {
  HumanoidStudio studio(tour, {240, 240});
  ContactSheet tower(Frames, 1);
  const art::Archer archer = studio.ShowArcher(Outfit::Ranger);
  // Both archer rows come before the goblins, because AddRow poses whatever subject is current.
  for (const auto& clip : {archer.idle, archer.reload}) studio.AddRow(tower, *clip, 2.2F, 250);
  for (const GoblinKind kind : Goblins) {
    const Asset<Clip> toss = art::AddGoblin(studio.NewSubject(), kind).toss;
    studio.AddRow(tower, *toss, 2.3F, kind == GoblinKind::Scout ? 260 : 190);
  }
  tour.Save("clips-archer-and-goblins", tower);

  for (const WalkerKind kind : Walkers) {
    ContactSheet sheet(Frames, 1);
    const art::Walker walker = art::AddWalker(studio.NewSubject(), kind);
    // Binds by position, not by name: reordering the members of clips would still compile but
    // would swap the rows.
    const auto& [run, walk, idle, legHit, headShot] = walker.clips;
    for (const auto& clip : {run, walk, idle, legHit, headShot}) {
      studio.AddRow(sheet, *clip, walker.height * 1.1F, 245);
    }
    // The fall is not posed from a clip but filmed as it runs: eight frames 0.15 seconds apart
    // cover 1.2 seconds. The aim is lower and the framing wider than for the rows above, to keep
    // the fallen body in view.
    art::AddFallingWalker(studio.NewSubject(), kind);
    for (int frame = 0; frame < Frames; ++frame) {
      studio.session.Wait(0.15);
      sheet.Add(studio.Shoot(Vec3(0, 0.35F, -0.3F) * walker.height, walker.height * 1.5F, 245));
    }
    tour.Save(fmt::format("clips-walker-{}", static_cast<int>(kind)), sheet);
  }
}

// As the player sees him: at rest, aiming level, fully up and fully down, and reloading.
void VisitArcherOnTower(Tour& tour) {
  Session& game = tour.Game();
  game.Load(scenes::Archery);
  game.Wait(1);
  ContactSheet sheet(3, 1);
  const auto look = [&](double seconds) {
    game.Wait(seconds);
    const Picture view = game.Capture();
    const glm::ivec2 size(view.width, view.height);
    // Keeps the part left of the middle. A view of 1280 by 720 is cut from {182, 102} to a size of
    // 512 by 432.
    sheet.Add(Cropped(view, size / 7, {size.x * 2 / 5, size.y * 3 / 5}));
  };
  look(1);
  Finger finger(1);
  finger.PutAt({800, 360});
  // The first height is where the finger already rests, which gives the level aim. The other two
  // pull it nearly to opposite edges of a screen 720 high.
  for (const float y : {360, 10, 710}) {
    game.Frames(2);
    finger.MoveTo({800, y});
    look(0.5);
  }
  finger.Lift();
  // Lifting the finger looses the arrow, and these two pictures catch the reload 0.35 and 0.45
  // seconds later.
  look(0.35);
  look(0.1);
  tour.Save("archer-on-tower", sheet);
}

}  // namespace fern::playtest
