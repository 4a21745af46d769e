#pragma once

#include <string>
#include <vector>

#include "content/art/places/Land.h"
#include "engine/render/Environment.h"

namespace fern::places {

// A strip of ground with round ends on which nothing solid stands. Points on the map are (x, z).
struct Clearing {
  Vec2 from;
  Vec2 to;
  float fromRadius = 0;
  float toRadius = fromRadius;

  // How far inside its edge the point lies; negative outside.
  float Depth(Vec2 point) const;
};

// Where a player begins, looking at open ground.
struct Lookout {
  Vec2 position;
  float yaw = 0;

  Vec2 Ahead(float distance, float toTheRight = 0) const;
};

// A landscape round the origin. The rules' side of it (ground, obstacles, navigation) is quick to
// make and needs nothing that is drawn.
class Place {
 public:
  virtual ~Place() = default;

  // Declares its assets, for a scene's `prepare`.
  void Prepare() const;
  // Adds it to the scene: scenery, light, colliders, boundary and navigation mesh.
  Object& Build() const;

  // The boundary's wall, that many metres further in.
  Surface Wall(float inset = 0) const;

  // The very surface that is drawn and collided with.
  Vec3 OnGround(Vec2 point) const;
  // How far the point lies inside the clearings; negative among the trees and rocks.
  float Openness(Vec2 point) const;
  bool IsOpen(Vec2 point, float clearance = 0) const { return Openness(point) >= clearance; }
  // Places on the ground spread evenly over the clearings, always the same.
  std::vector<Vec3> OpenSpots(int count, float clearance = 5) const;

  // Also the beginning of its assets' keys.
  std::string name;
  // An unseen wall stands this far from the origin. With 0 the place is only looked at, and has
  // neither colliders nor navigation.
  float boundary = 0;
  // How far the detailed ground reaches; the distant landscape lies beyond.
  float extent = 140;
  // Whether treetops cover the nearer of the distant hills.
  bool woodedHills = false;
  std::vector<Lookout> lookouts;
  std::vector<Clearing> clearings;
  Atmosphere atmosphere;

  // What each place makes of itself. All but AddFeatures run on worker threads.

  // Out to the horizon.
  virtual float Height(Vec2 point) const = 0;
  // Stands up what can be bumped into.
  virtual void Furnish(Land& land) const = 0;
  // Adds what is only seen.
  virtual void Plant(Land& land) const = 0;
  virtual Color GroundColor(Vec3 point, Vec3 normal) const = 0;
  // Water, lava, smoke and the like, and the declaration of their assets.
  virtual void AddFeatures(Object& /*root*/) const {}
  virtual void PrepareFeatures() const {}

  Asset<Land> SolidLand() const;
  // Undergrowth is of no use much beyond where the camera can go.
  float UndergrowthReach() const { return boundary > 0 ? boundary + 7 : 56; }
};

}  // namespace fern::places
