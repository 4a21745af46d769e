/*
 * Shows each effect alone over a patch of ground and photographs it three times as it unfolds. A
 * table gives each its camera distance, height, pace and direction, and one loop places the
 * camera, spawns the effect, takes the pictures and clears it away. All of them end up on a single
 * sheet.
 */
#include "content/art/effects/Effects.h"
#include "content/art/shapes/Shapes.h"
#include "engine/render/Camera.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

struct Exhibit {
  Template effect;
  // Of the camera, and of the effect above the ground.
  float distance = 7;
  // Zero puts the effect on the ground; the camera is still raised in proportion to its distance.
  float height = 0;
  // Between its three pictures.
  double pause = 0.2;
  Vec3 heading = axis::Right;
};

std::vector<Exhibit> Exhibits() {
  const Template flash{"MuzzleFlash",
                       [](Object& muzzle) { art::AddMuzzleFlash(muzzle).material.color.a = 0.5F; }};
  return {{art::FireBreath(), 14, 2, 0.35, {1, 0, 0.4F}},
          {art::FireBreath(), 11, 3, 0.35, {0, -0.05F, -1}},
          {art::Explosion(), 11},
          {art::Burning(), 7, 0, 0.5},
          {art::FreezeArea(), 9, 0, 0.4},
          {art::Frost(), 6, 0, 0.4},
          {art::Blood(), 5, 1.5F, 0.1},
          {art::DeathPuff(), 8},
          {art::Dust(), 3, 0, 0.12, axis::Up},
          {art::Rubble(), 7, 2},
          {art::Splash()},
          {art::CoinBurst()},
          {art::BowRelease(), 1.2F, 1.5F, 0.07},
          {art::ArrowHit(), 5, 1.5F, 0.07},
          {flash, 0.7F, 1.5F, 0.02, {-0.3F, 0.1F, 1}}};
}

void BuildMeadow() {
  const Asset<Mesh> slab("tour/meadow", [] { return shapes::Box({60, 1, 60}); });
  // Lowered by half its thickness, so that the top of the slab lies at height zero.
  NewObject("Ground", {0, -0.5F, 0})
      .Add<MeshRenderer>(slab,
                         Material{.color = Rgb(0x5F7A38), .haze = 0, .detail = Detail::Ground});
  NewObject("Camera").Add<Camera>();
}

}  // namespace

void VisitEffects(Tour& tour) {
  Session& session = tour.Scene(BuildMeadow, glm::ivec2(320, 220));
  ContactSheet sheet(6, 1);
  // The names bind by position, so they must follow the order of the fields in Exhibit.
  for (const auto& [effect, distance, height, pause, heading] : Exhibits()) {
    Object& camera = *Find("Camera");
    // At a distance of 14 and a height of 2, the camera stands 3.5 up and looks at a point 2.8 up,
    // so slightly down.
    camera.SetPosition({0, std::max(height, distance * 0.25F), -distance});
    camera.LookAt(axis::Up * std::max(height, distance * 0.2F));
    const Ref shown = Spawn(effect, axis::Up * height, LookRotation(heading));
    for (int i = 0; i < 3; ++i) {
      session.Wait(pause);
      sheet.Add(session.Capture());
    }
    // Gone before the next one is spawned, so that no two effects share a picture.
    Destroy(shown);
  }
  tour.Save("effects", sheet);
}

}  // namespace fern::playtest
