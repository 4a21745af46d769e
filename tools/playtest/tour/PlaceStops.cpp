/*
 * Photographs the game's places from set viewpoints, in scenes that hold just the place and a
 * camera object named Eye. Enter builds such a scene and lets it run; the views that follow move
 * the same Eye about in that session. Enter must therefore come before any View, which looks the
 * Eye up by name.
 */
#include "content/art/places/Places.h"
#include "content/art/places/Tower.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "playtest/Output.h"
#include "playtest/tour/Stops.h"

namespace fern::playtest {
namespace {

constexpr float EyeHeight = 1.8F;
// A negative pitch looks up, a positive one down.
constexpr float LandmarkPitch = -8;

// Smoke and mist have had time to rise.
Session& Enter(Tour& tour, const places::Place& place) {
  // The lambda holds the place by reference, so the place must outlive any call of it.
  Session& session = tour.Scene([&place] {
    place.Build();
    NewObject("Eye").Add<Camera>();
  });
  session.Draw();
  session.Wait(30);
  return session;
}

// The triangle count is read after the save, so that it follows the drawing of this view.
void View(Tour& tour, const std::string& name, Vec3 position, float yaw, float pitch = 0) {
  Find("Eye")->SetPose(position, Euler(pitch, yaw, 0));
  tour.Save(name);
  Print({{"view", name}, {"triangles", Graphics::Get().Triangles()}});
}

// The height of the eye is added to that of the ground: where the ground lies at 3, the eye is at
// 4.8.
void ViewOnFoot(Tour& tour, const std::string& name, const places::Place& place,
                const places::Lookout& from, float pitch = 0) {
  View(tour, "place-" + name, place.OnGround(from.position) + axis::Up * EyeHeight, from.yaw,
       pitch);
}

void ViewLookouts(Tour& tour, const places::Place& place, std::string_view name) {
  Enter(tour, place);
  // Numbers start at 1, so the jungle's first picture is "place-jungle-1".
  for (int number = 1; const places::Lookout& lookout : place.lookouts) {
    ViewOnFoot(tour, fmt::format("{}-{}", name, number++), place, lookout);
  }
}

}  // namespace

void VisitJungle(Tour& tour) {
  const places::Place& jungle = places::Jungle();
  ViewLookouts(tour, jungle, "jungle");
  // From the glade before each landmark, looking up a little to take in its top.
  for (int number = 1; const places::Lookout& lookout : jungle.lookouts) {
    ViewOnFoot(tour, fmt::format("jungle-landmark-{}", number++), jungle,
               {lookout.Ahead(places::GladeDistance), lookout.yaw}, LandmarkPitch);
  }
  ViewOnFoot(tour, "jungle-lane", jungle, {{-74, -14}, 25});
  ViewOnFoot(tour, "jungle-forest", jungle, {{-47, -10}, 5});
}

void VisitSurvivalGrounds(Tour& tour) {
  ViewLookouts(tour, places::SurvivalGrounds(), "survival");
  ViewOnFoot(tour, "survival-lava", places::SurvivalGrounds(), {{0, -20}, 5});
}

void VisitMenuBackdrop(Tour& tour) { ViewLookouts(tour, places::MenuBackdrop(), "menu"); }

void VisitTowerValley(Tour& tour) {
  Session& session = Enter(tour, places::TowerValley());
  Object& tower = Place(places::Tower());
  for (int number = 1; const places::Lookout& path : places::TowerValley().lookouts) {
    // Points on the ground are a Vec2 whose y becomes the world's z. The height of 8 is absolute
    // here, not measured from the ground as in ViewOnFoot.
    const Vec2 behind = path.Ahead(-9, 8);
    View(tour, fmt::format("place-tower-{}", number++), {behind.x, 8, behind.y}, path.yaw - 22, 10);
  }
  // High behind the tower, facing down the middle path, with the other two opening to each side.
  const float middle = places::PathHeadings[1];
  // Standing at the opposite bearing puts the tower between the camera and the path: for a heading
  // of 30, the camera is 20 out at 210.
  const Vec2 above = places::Bearing(middle + 180, 20);
  View(tour, "place-tower-paths", {above.x, 17, above.y}, middle, 24);
  // The whole tower goes first, or it would stand among the pieces of the broken one.
  Destroy(tower);
  Spawn(places::BrokenTower());
  session.Wait(0.7);
  View(tour, "place-tower-falling", {-11, 6, -6}, 65, 12);
  tour.SaveAfter(5, "place-tower-fallen");
}

}  // namespace fern::playtest
