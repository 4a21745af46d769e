/*
 * Reads heights and normals from a place's height field and fills the lists of props and obstacles
 * that stand on it. Put, RaiseArch and LaySkeleton add without looking for room; Sow checks each
 * solid newcomer against what is already there, so what is placed first wins. Thin does a later
 * pass with the wider drawn spread, which HasRoom does not look at. Random draws come from the one
 * generator, so a changed order of calls changes what follows.
 */
#include "content/art/places/Land.h"

namespace fern::places {

// Heading 0 runs along z and 90 along x.
Vec2 Bearing(float heading, float distance) {
  return Vec2(std::sin(glm::radians(heading)), std::cos(glm::radians(heading))) * distance;
}

Vec3 Land::OnGround(Vec2 point) const {
  // Stops just short of the last sample, so that the cell's far corners still exist: with 10
  // columns the largest cell is 8, and its far side reads column 9.
  const Vec2 last = Vec2(ground.columns, ground.rows) - 1.001F;
  const Vec2 at = glm::clamp((point - ground.corner) / ground.spacing, Vec2(0), last);
  const glm::ivec2 cell(at);
  const Vec2 in = at - Vec2(cell);
  const auto height = [&](int x, int z) {
    return ground.heights[(cell.y + z) * ground.columns + cell.x + x];
  };
  // Each cell is two flat triangles that meet on the diagonal from (1, 0) to (0, 1); this is
  // negative on the side of (0, 0). With heights 0, 1, 2 and 5 at (0, 0), (1, 0), (0, 1) and (1,
  // 1), the point (0.25, 0.25) gives 0.75 and (0.75, 0.75) gives 3.25.
  const float beyond = in.x + in.y - 1;
  const float y =
      beyond < 0 ? height(1, 0) * in.x + height(0, 1) * in.y - height(0, 0) * beyond
                 : height(1, 0) * (1 - in.y) + height(0, 1) * (1 - in.x) + height(1, 1) * beyond;
  return {point.x, y, point.y};
}

Vec3 Land::Normal(Vec2 point) const {
  const auto across = [&](Vec2 step) { return OnGround(point + step) - OnGround(point - step); };
  return Normalized(glm::cross(across({0, ground.spacing}), across({ground.spacing, 0})));
}

void Land::Put(const Species& species, Vec2 point, float scale, Color tint) {
  const float light = rng.Range(0.86F, 1);
  const Color cast{light * rng.Range(0.9F, 1), light, light * rng.Range(0.92F, 1), 1};
  // It sits a little below the lowest ground under it, so that no edge hangs over a dip.
  const float footprint = std::max(species.footRadius, 0.9F) * scale;
  float lowest = OnGround(point).y;
  for (float heading = 0; heading < 360; heading += 45)
    lowest = std::min(lowest, OnGround(point + Bearing(heading, footprint)).y);
  props.push_back({&species,
                   {point.x, lowest - 0.03F * footprint, point.y},
                   rng.Range(0, 360),
                   scale,
                   tint * cast});
}

void Land::RaiseArch(Vec2 point, float yaw) {
  props.push_back({&species::Arch, OnGround(point), yaw});
  // The pillars stand to either side of the yaw, so the way through runs along it.
  for (float side : {-90.0F, 90.0F})
    pillars.push_back({OnGround(point + Bearing(yaw + side, species::ArchHalfSpan)), 4.2F});
}

void Land::LaySkeleton(Vec2 point, float yaw) {
  props.push_back({&species::Skeleton, OnGround(point), yaw});
  // Shots pass between the ribs. Each of these is how far to the right, and a radius.
  for (const Vec2& part : {Vec2(-16.5F, 2), Vec2(-13, 2), Vec2(-6.5F, 3), Vec2(-2, 4),
                           Vec2(3.5F, 3.6F), Vec2(10.5F, 2)}) {
    pits.push_back({OnGround(point + Bearing(yaw + 90, part.x)), part.y});
  }
  // Its neck and tail swing out to either side, and its ribs reach wider than its body.
  for (float along = -16; along < 17; along += 4.5F)
    spread.push_back({OnGround(point + Bearing(yaw + 90, along)), 6.5F});
}

void Land::Sow(const Species& species, const Sowing& sowing) {
  const int steps = static_cast<int>(sowing.reach / sowing.spacing) + 1;
  // Points are shifted by 0 to 1 cell, so the last row needed is steps - 1. A reach of 10 at a
  // spacing of 4 gives rows -3 to 2, which cover -12 to 12.
  for (int row = -steps; row < steps; ++row) {
    for (int column = -steps; column < steps; ++column) {
      const Vec2 point = (Vec2(column, row) + Vec2{rng.Value(), rng.Value()}) * sowing.spacing;
      if (glm::length(point) > sowing.reach || !rng.Chance(sowing.chance(OnGround(point))))
        continue;
      const float scale = rng.Range(sowing.scale.x, sowing.scale.y);
      if (species.footRadius == 0 || HasRoom(point, species.footRadius * scale)) {
        Put(species, point, scale, sowing.tint);
      }
    }
  }
}

void Land::Thin() {
  const auto spreadOf = [](const Prop& prop) {
    return std::max(prop.species->footRadius, prop.species->spread) * prop.scale;
  };
  std::vector<Prop> kept;
  // Earlier props win, and one that was dropped crowds nobody. Props without a foot are kept.
  for (const Prop& prop : props) {
    const float foot = prop.species->footRadius * prop.scale;
    const auto within = [&](Vec3 other, float reach) {
      return glm::distance(OnMap(prop.position), OnMap(other)) < reach;
    };
    const bool crowded =
        foot > 0 && (std::ranges::any_of(spread,
                                         [&](const NavObstacle& it) {
                                           return within(it.position, it.radius + foot);
                                         }) ||
                     std::ranges::any_of(kept, [&](const Prop& other) {
                       const float otherFoot = other.species->footRadius * other.scale;
                       // Neither foot may stand in the other's spread, though two spreads may
                       // overlap. A foot of 1 and spread of 3 against a foot of 0.5 and spread of
                       // 4 need max(5, 3.5) = 5 between them.
                       return otherFoot > 0 &&
                              within(other.position,
                                     std::max(spreadOf(other) + foot, otherFoot + spreadOf(prop)));
                     }));
    if (!crowded) kept.push_back(prop);
  }
  props = std::move(kept);
}

bool Land::HasRoom(Vec2 point, float radius) const {
  constexpr float Gap = 1.2F;
  const auto crowds = [&](Vec3 other, float otherRadius) {
    return glm::distance(point, OnMap(other)) < radius + otherRadius + Gap;
  };
  const auto obstacleCrowds = [&](const NavObstacle& it) { return crowds(it.position, it.radius); };
  return std::ranges::none_of(pits, obstacleCrowds) &&
         std::ranges::none_of(pillars, obstacleCrowds) &&
         std::ranges::none_of(props, [&](const Prop& prop) {
           return crowds(prop.position, prop.species->footRadius * prop.scale);
         });
}

}  // namespace fern::places
