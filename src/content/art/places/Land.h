#pragma once

#include <functional>
#include <vector>

#include "content/art/places/Species.h"
#include "engine/navigation/NavMesh.h"

namespace fern::places {

// Between the samples of the ground's height.
inline constexpr float GroundSpacing = 2.5F;

inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
// The point on the map that lies `distance` from the origin along a heading.
Vec2 Bearing(float heading, float distance);

// One plant or rock, standing.
struct Prop {
  const Species* species = nullptr;
  Vec3 position;
  float yaw = 0;
  float scale = 1;
  Color tint{1};
};

// How a species is spread over the land.
struct Sowing {
  // At most one in every square of this side.
  float spacing = 1;
  // The farthest from the origin.
  float reach = 0;
  // The smallest and the largest scale.
  Vec2 scale{0.8F, 1.2F};
  Color tint{1};
  // That one grows at a point of the ground.
  std::function<float(Vec3)> chance;
};

// A place's ground and all that stands on it.
struct Land {
  HeightField ground;
  std::vector<Prop> props;
  // Where nobody may walk, though shots pass over.
  std::vector<NavObstacle> pits;
  // Upright bodies for what is modelled apart from the props.
  std::vector<NavObstacle> pillars;
  // What the landmarks spread over the ground, which walkers cross but where nothing solid stands.
  std::vector<NavObstacle> spread;
  Rng rng;

  // Points beyond the edge take the height of the edge.
  Vec3 OnGround(Vec2 point) const;
  Vec3 Normal(Vec2 point) const;

  void Put(const Species& species, Vec2 point, float scale, Color tint = colors::White);
  // Both lie across the view of someone who looks along `yaw`.
  void RaiseArch(Vec2 point, float yaw);
  void LaySkeleton(Vec2 point, float yaw);
  // What has a body keeps clear of the bodies already there.
  void Sow(const Species& species, const Sowing& sowing);
  // Takes away what has a body where the drawn parts of a landmark or of a prop that stood there
  // first would pass through it.
  void Thin();

 private:
  bool HasRoom(Vec2 point, float radius) const;
};

}  // namespace fern::places
