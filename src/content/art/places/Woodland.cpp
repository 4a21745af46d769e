/*
 * Shapes, colours and plants a wooded valley with a lake and a waterfall, from the clearings,
 * trails, vistas and radii that a derived place sets. Signed depths drive nearly all of it: Shore,
 * Bareness and Openness are turned by smooth steps into height, ground colour and the chance that
 * something grows. Planting reads the same functions as the ground, so a moved trail or lake takes
 * its bare earth, sand and reeds with it. Falls() fixes the spot that both the cliff and the water
 * are built round.
 */
#include "content/art/places/Woodland.h"

#include "content/art/places/Water.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"

namespace fern::places {
namespace {

using shapes::Fractal;
using shapes::Noise;

constexpr float WaterLevel = -0.65F;
// At its deepest the bed lies at -0.65 - 0.55 = -1.2.
constexpr float LakeDepth = 0.55F;
constexpr float FallsHeight = 21;

// In 0..1, in patches of about `size` metres; each `pattern` is another.
float Patches(Vec3 point, float size, float pattern) {
  // The offset reads the noise somewhere else for each pattern, so that species do not all crowd
  // into the same patches.
  return SmoothStep(-0.15F, 0.45F, Noise(OnMap(point) / size + pattern * 31.7F));
}

// Steep wooded towers, and a range of peaks behind them.
float Mountains(Vec2 point, float beyond) {
  const float bulk = Noise(point / 46.0F + 8.0F) + 0.2F * Noise(point / 17.0F);
  const float towers = 30 * SmoothStep(0, 0.45F, bulk) + 42 * std::max(bulk, 0.0F);
  const float peaks = shapes::Ridged(point / 230.0F + 3.0F);
  // The towers are at full height from 95 to 170 metres beyond the valley and gone by 260, while
  // the peaks start at 170, so the one range gives way to the other without a gap.
  return towers * SmoothStep(45, 95, beyond) * SmoothStep(260, 170, beyond) +
         peaks * 185 * SmoothStep(170, 370, beyond);
}

}  // namespace

// Runs before a derived constructor's body, which can then change single fields of the atmosphere
// and keep the rest.
Woodland::Woodland() {
  woodedHills = true;
  atmosphere = {.sunLight = {1.4F, 1.1F, 0.68F},
                .skyLight = {0.44F, 0.54F, 0.68F},
                .groundLight = {0.32F, 0.32F, 0.2F},
                .zenith = Rgb(0x3C84D4),
                .horizon = Rgb(0xE0ECE4),
                .cloudCover = 0.52F,
                .haze = Rgb(0xAED0E0),
                .hazeDistance = 190,
                .hazeLimit = 0.92F};
}

// How far out on the lake a point is; negative on land.
float Woodland::Shore(Vec2 point) const { return lake.Depth(point) + 2.5F * Noise(point / 9.0F); }

// The radius widens each vista; a negative one narrows it, so the -1 from SowBushes lets a bush
// stand up to a metre inside the edge.
bool Woodland::BlocksView(Vec2 point, float radius) const {
  return std::ranges::any_of(vistas,
                             [&](const Clearing& vista) { return vista.Depth(point) > -radius; });
}

float Woodland::Bareness(Vec2 point) const {
  float depth = -10;
  for (const Clearing& trail : trails) depth = std::max(depth, trail.Depth(point));
  // The early way out saves the noise far from a trail. With no trails the depth stays at -10 and
  // nothing is bare.
  return depth < -4 ? 0 : SmoothStep(-0.35F, 0.3F, depth + 1.4F * Fractal(point / 2.2F, 3));
}

// At the foot of the waterfall, looking at the cliff.
Lookout Woodland::Falls() const {
  return {lake.to + Bearing(fallsHeading, lake.toRadius - 3), fallsHeading};
}

// Level where Openness is above -1, with the full unevenness only from 12 metres into the wood.
float Woodland::Floor(Vec2 point) const {
  return (1.3F + Fractal(point / 20.0F, 2)) * SmoothStep(-1, -12, Openness(point));
}

float Woodland::Height(Vec2 point) const {
  const float beyond = glm::length(point) - valleyRadius;
  const float hills = SmoothStep(0, 60, beyond) * (15 + 13 * Fractal(point / 60.0F, 3));
  // The floor is held at -0.65 + 0.25 = -0.4 or higher, so that hollows away from the lake stay
  // dry. Mountains fade in from 45, so skipping them below that leaves no step.
  const float land = std::max(Floor(point), WaterLevel + 0.25F) + hills +
                     (beyond > 45 ? Mountains(point, beyond) : 0);
  const float shore = Shore(point);
  // First the land eases down to the water's level, then the bed is dug. At a shore of 4 both are
  // complete: -0.65 - 0.55 = -1.2.
  return Lerp(land, WaterLevel, SmoothStep(-9, 0.5F, shore)) -
         LakeDepth * SmoothStep(-0.5F, 4, shore);
}

void Woodland::Furnish(Land& land) const {
  RaiseCliff(land);
  // Likeliest in the first 5 metres past the margin: edge(6, 0.5F) gives 0.5 for an openness
  // between -6 and -11 and 0.125 deeper in. Margins under 4 skip the view check, so boulders may
  // stand in a vista but crags may not.
  const auto edge = [this](float margin, float chance) {
    return [this, margin, chance](Vec3 at) {
      const float openness = Openness(OnMap(at));
      const bool allowed = margin < 4 || !BlocksView(OnMap(at), margin);
      return allowed && openness < -margin && Shore(OnMap(at)) < 0
                 ? (openness > -margin - 5 ? chance : chance / 4)
                 : 0;
    };
  };
  land.Sow(species::Crag,
           {.spacing = 24, .reach = extent - 6, .scale = {0.7F, 1.5F}, .chance = edge(6, 0.5F)});
  land.Sow(
      species::Boulder,
      {.spacing = 8, .reach = valleyRadius + 5, .scale = {0.6F, 1.7F}, .chance = edge(2.2F, 0.5F)});
  SowTrees(land);
}

// The crags curve round the falls: the middle one stands 12 metres behind the foot, beyond the
// curtain's lip at 8, and the outermost 2 metres in front of it.
void Woodland::RaiseCliff(Land& land) const {
  // To the right of the waterfall, behind it, and the crag's scale.
  const Vec3 crags[] = {{0, 12, 2.6F},    {-9.5F, 7, 3.2F}, {10, 7.5F, 2.9F}, {-19, 3, 2.3F},
                        {19, 3.5F, 2.4F}, {-26, -2, 1.3F},  {26, -2, 1.4F}};
  for (Vec3 crag : crags) {
    land.Put(species::Crag, Falls().Ahead(crag.y, crag.x), crag.z);
    // Sets the crag just put, the last in props, on the water's level whatever the ground there,
    // so this must come straight after Put.
    land.props.back().position.y = WaterLevel;
  }
}

void Woodland::SowTrees(Land& land) const {
  const auto wood = [this](float margin, float pattern, float inValley, float onHills) {
    // Captures by value, since the inner function outlives this call.
    return [=, this](Vec3 at) {
      const Vec2 point = OnMap(at);
      const float distance = glm::length(point);
      // Written as 0.0F because both returns must have the same type for the lambda's to be
      // deduced.
      if (BlocksView(point, margin) || Openness(point) > -margin || Shore(point) > -3) return 0.0F;
      return (distance < valleyRadius ? inValley : onHills) *
             (0.3F + 0.7F * Patches(at, 28, pattern));
    };
  };
  land.Sow(species::FlameTree,
           {17, extent - 1, {0.6F, 0.95F}, colors::White, wood(2, 13, 0.3F, 0.16F)});
  land.Sow(species::Broadleaf,
           {10, extent - 1, {0.8F, 1.3F}, colors::White, wood(3, 1, 0.6F, 1.1F)});
  land.Sow(species::Conifer,
           {11, extent - 1, {0.75F, 1.2F}, colors::White, wood(3, 2, 0.35F, 0.55F)});
  land.Sow(species::Palm,
           {6.5F, valleyRadius + 12, {0.8F, 1.25F}, colors::White, wood(0.6F, 3, 0.5F, 0.3F)});
  land.Sow(species::TreeFern,
           {6.5F, valleyRadius + 6, {0.75F, 1.25F}, colors::White, wood(0.6F, 4, 0.45F, 0.3F)});
}

// Low enough to see over in the valley; a thicket marks the boundary and climbs the hills.
void Woodland::SowBushes(Land& land) const {
  const auto fits = [this](Vec3 at) {
    return !BlocksView(OnMap(at), -1) && Openness(OnMap(at)) < -2.5F && at.y > WaterLevel + 0.2F;
  };
  // A place without a boundary has its thicket at the valley's rim instead.
  const float thicket = boundary > 0 ? boundary : valleyRadius;
  land.Sow(species::Bush, {4.5F, thicket, {0.55F, 0.95F}, colors::White, [&](Vec3 at) {
                             return fits(at) ? 0.45F * Patches(at, 12, 5) : 0;
                           }});
  land.Sow(species::Bush, {4.2F, extent - 1, {1, 1.9F}, colors::White, [&](Vec3 at) {
                             const float beyond = glm::length(OnMap(at)) - thicket;
                             // Densest just outside the thicket's line, thinning from 1.2 to 0.45
                             // over 12 metres.
                             return beyond > 1 && fits(at) ? Lerp(1.2F, 0.45F, beyond / 12) : 0;
                           }});
}

void Woodland::Plant(Land& land) const {
  // The chances in the open and in the wood; nothing grows on a trail or in the lake.
  const auto growth = [this](float open, float wooded, float patchSize, float pattern) {
    return [=, this](Vec3 at) {
      const Vec2 point = OnMap(at);
      // Patches scale the chance by 0.15 to 1.15, so grass in the open runs from 0.39 to 2.99.
      const float chance = Lerp(wooded, open, SmoothStep(-1, 3, Openness(point))) *
                           (0.15F + Patches(at, patchSize, pattern));
      return at.y < WaterLevel + 0.15F ? 0 : chance * (1 - Bareness(point));
    };
  };
  const float reach = UndergrowthReach();
  SowBushes(land);
  land.Sow(species::Cycad, {6, reach, {0.8F, 1.3F}, colors::White, growth(0, 0.5F, 15, 6)});
  land.Sow(species::Taro, {3.6F, reach, {0.7F, 1.3F}, colors::White, growth(0, 0.55F, 8, 7)});
  land.Sow(species::Fern, {2.3F, reach, {0.8F, 1.5F}, colors::White, growth(0, 0.8F, 10, 8)});
  land.Sow(species::Fern, {3, reach, {0.45F, 0.8F}, colors::White, growth(0.4F, 0, 7, 9)});
  land.Sow(species::Flowers, {2, reach, {0.6F, 1}, colors::White, growth(0.28F, 0.03F, 6, 10)});
  land.Sow(species::Grass,
           {1.08F, reach, {0.65F, 1.3F}, colors::White, growth(2.6F, 0.25F, 4, 11)});
  land.Sow(species::Stones, {3, reach, {0.4F, 1.1F}, colors::White, [this](Vec3 at) {
                               return 0.5F * Bareness(OnMap(at));
                             }});
  // A band astride the waterline, from -0.79 to -0.51. Growth gives 0 below -0.5, so reeds have it
  // to themselves.
  land.Sow(species::Reeds, {1.4F, reach, {0.7F, 1.2F}, colors::White, [](Vec3 at) {
                              return std::abs(at.y - WaterLevel) < 0.14F ? 0.7F * Patches(at, 6, 12)
                                                                         : 0;
                            }});
}

Color Woodland::GroundColor(Vec3 point, Vec3 normal) const {
  const Vec2 at = OnMap(point);
  const float mottle = Fractal(at / 5.0F);
  const Color forest = Lerp(Rgb(0x3A5E30), Rgb(0x5A7C3A), 0.5F + mottle);
  // Out here only steepness counts: bare rock shows where the normal is far from upright, and
  // trails and meadow are not looked up.
  if (glm::length(at) > extent - 8) {
    return Lerp(forest, Rgb(0x84827C), SmoothStep(0.42F, 0.2F, normal.y + mottle * 0.5F));
  }
  const Color meadow =
      Lerp(Rgb(0x547E34), Rgb(0x8CA048), 0.45F + 0.55F * Noise(at / 16.0F) + 0.6F * mottle);
  Color color = Lerp(forest, meadow, SmoothStep(-7, 2, Openness(at) + 6 * mottle));
  color = Lerp(color, Lerp(Rgb(0x86694A), Rgb(0xAC9268), 0.5F + mottle), Bareness(at));
  // Last, so that sand covers trail and meadow alike: full up to 0.08 above the water and gone by
  // 0.24.
  return Lerp(color, Rgb(0xA89A6C), SmoothStep(0.24F, 0.08F, point.y - WaterLevel));
}

void Woodland::PrepareFeatures() const { PrepareWater(); }

void Woodland::AddFeatures(Object& root) const {
  AddLake(root, lake, WaterLevel);
  // A map point's y is the world's z. The foot shares the lake's level, from which the foam's
  // small lift is measured.
  const Vec2 foot = Falls().position;
  AddWaterfall(root, {foot.x, WaterLevel, foot.y}, fallsHeading, FallsHeight);
}

}  // namespace fern::places
