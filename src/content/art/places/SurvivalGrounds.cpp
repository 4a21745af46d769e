#include "content/art/places/Ground.h"
#include "content/art/places/Places.h"
#include "content/art/places/Volcanic.h"
#include "content/art/shapes/MeshEdit.h"
#include "content/art/shapes/Noise.h"

namespace fern::places {
namespace {

using shapes::Fractal;
using shapes::Noise;

// Five fields ring a lake of lava, and each has two lookouts.
constexpr int Fields = 5;
constexpr float FieldRing = 60;
constexpr std::array<float, 2 * Fields> Yaws{-12, -40, -25, 20, 35, 150, -110, 15, -15, 85};
constexpr float PlainRadius = 92;
constexpr int SpotsInAField = 14;

// A cone of ash round a crater, with lava running down it.
struct Cone {
  Vec2 centre;
  float radius;
  float height;
  float crater;
  // How far from the middle the flows well up.
  float vents;
  // Heading, length and half width of each flow.
  std::vector<Vec3> flows;
};

// The big one to the north, and two smaller ones that face the fields from the south-east and
// the south-west.
const std::array<Cone, 3> Volcanoes{{
    {{15, 375},
     210,
     112,
     19,
     16,
     {{128, 75, 2}, {158, 135, 3}, {183, 95, 2.4F}, {207, 150, 3.2F}, {240, 85, 2.2F}}},
    {Bearing(108, 265), 125, 68, 14, 28, {{262, 70, 1.8F}, {290, 85, 2.2F}, {318, 60, 1.6F}}},
    {Bearing(242, 275), 130, 74, 14, 28, {{38, 80, 2}, {66, 90, 2.3F}, {92, 65, 1.7F}}},
}};
const Cone& Volcano = Volcanoes[0];

// Each lookout faces a landmark of its own across its field or to one side of it, out beyond the
// boundary and clear of anything there that has a body, so that it needs none itself. Vents are a
// patch of glowing cracks that steams.
struct Landmark {
  float heading;
  const Species* kind;
  float scale;

  // How far round its foot nothing solid stands: it reaches this far on the ground, and a dead
  // tree's limbs a little farther.
  float Spread() const {
    return 3 + scale * (kind == &species::BrokenCone ? 11 : kind == &species::Butte ? 3.7F : 8.5F);
  }
  Vec2 Centre() const { return Bearing(heading, PlainRadius + 12 + Spread()); }
};
const std::array<Landmark, 9> Landmarks{{{-16, &species::Spire, 1},
                                         {40, &species::BrokenCone, 1.7F},
                                         {-46, &species::Butte, 4.5F},
                                         {75, &species::Spire, 0.85F},
                                         {100, nullptr, 1},
                                         {-97, &species::BrokenCone, 1.5F},
                                         {180, &species::Butte, 4},
                                         {142, nullptr, 1.3F},
                                         {-140, &species::Spire, 0.9F}}};

const Atmosphere Dusk{
    // High enough that a column or a dead tree behind a lookout does not shade half its field, and
    // that a creature's shadow gathers by its feet rather than trailing off as a sliver.
    .towardsSun = {-0.86F, 0.62F, 0.27F},
    .sunLight = {2.3F, 1.25F, 0.55F},
    // Faint beside the sun on level ash, so that a shadow there darkens it and does not only tint
    // it.
    .skyLight = {0.36F, 0.32F, 0.46F},
    .groundLight = {0.5F, 0.28F, 0.18F},
    .zenith = Rgb(0x2A2C60),
    .horizon = Rgb(0xFFA458),
    .sunGlow = Rgb(0xFFC070),
    .cloudLit = Rgb(0xFFA870),
    .cloudShade = Rgb(0x84566A),
    .cloudCover = 0.5F,
    .haze = Rgb(0xB86C58),
    .hazeStart = 25,
    .hazeDistance = 330,
    .hazeLimit = 0.8F,
    .shadowRadius = 120,
};

float ConeAt(const Cone& cone, Vec2 point) {
  const float distance = glm::distance(point, cone.centre);
  const float climb = InverseLerp(cone.radius, cone.crater, distance);
  if (climb <= 0) return 0;
  const float gullies =
      shapes::Ridged((point - cone.centre) / std::max(distance, 1.0F) * 4.0F + 9.0F, 2) - 0.5F;
  return cone.height * climb * (0.3F + 0.7F * climb * climb) + 14 * gullies * climb -
         16 * SmoothStep(cone.crater, 6, distance);
}

// How near a point is to the middle of any cone: 1 within its crater, 0 at `foot` times its
// radius.
float NearestCone(Vec2 point, float foot) {
  float nearest = 0;
  for (const Cone& cone : Volcanoes) {
    nearest = std::max(
        nearest, InverseLerp(cone.radius * foot, cone.crater, glm::distance(point, cone.centre)));
  }
  return nearest;
}

// Strips that wind from one point to another, tapering to both ends, and for a channel swelling
// and narrowing on the way. A lake keeps its breadth: the lava drawn over it is smoothed, and
// round a sudden swell it would leave the glow painted beneath showing bare.
std::vector<Clearing> Meander(Vec2 from, Vec2 to, float radius, float swing, bool swells = true) {
  const int steps = static_cast<int>(glm::distance(from, to) / 11) + 2;
  const Vec2 side = glm::normalize(Vec2(to.y - from.y, from.x - to.x));
  std::vector<Clearing> course;
  Clearing strip{from, from, radius / 6};
  for (int step = 1; step <= steps; ++step) {
    const Vec2 straight = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    const float breadth =
        swells ? 0.35F + 0.9F * SmoothStep(-0.5F, 0.5F, Noise(straight / 19.0F + 31.0F)) : 1;
    strip = {strip.to, straight + side * swing * Noise(straight / 13.0F), strip.toRadius,
             step == steps ? radius / 6 : radius * breadth};
    course.push_back(strip);
  }
  return course;
}

class AshFields final : public Place {
 public:
  AshFields() {
    name = "ash fields";
    boundary = PlainRadius + 2;
    extent = 125;
    atmosphere = Dusk;
    for (int i = 0; i < 2 * Fields; ++i) {
      const Vec2 centre = Bearing(static_cast<float>(i % Fields) * 360 / Fields, FieldRing);
      lookouts.push_back({centre - Bearing(Yaws[i], FieldDistance), Yaws[i]});
      if (i < Fields) AddField(centre);
    }
    rivers.push_back(Meander({-21, 6}, {21, -6}, 13, 3, false));
    for (float heading : {36.0F, 108.0F, 180.0F, 252.0F, 324.0F}) {
      // The southern ones end early, so that the fields there stay joined.
      const float mouth = Bearing(heading, 1).y < 0 ? 72 : 4;
      rivers.push_back(Meander(Bearing(heading, extent - 20), Bearing(heading, mouth), 2.6F, 7));
    }
    for (float heading : {-8.0F, 62.0F, 150.0F, 285.0F}) {
      rivers.push_back(
          Meander(Bearing(heading + 5, extent - 20), Bearing(heading, PlainRadius), 2.8F, 5));
    }
  }

  float Height(Vec2 point) const override {
    const float beyond = glm::length(point) - PlainRadius;
    const float rubble = (0.7F + 1.6F * Fractal(point / 11.0F, 3)) *
                         SmoothStep(-3.6F, -12, Openness(point)) *
                         SmoothStep(-1, -9, Molten(point));
    const float rim = SmoothStep(0, 48, beyond) * (13 + 12 * Noise(point / 42.0F));
    // The ridges fall away round each cone, so that it stands clear of them.
    const float ridges = shapes::Ridged(point / 110.0F) * 105 * SmoothStep(45, 260, beyond) *
                         (1 - SmoothStep(0, 0.65F, NearestCone(point, 1.15F)));
    float cones = 0;
    for (const Cone& cone : Volcanoes) cones += ConeAt(cone, point);
    return rubble + rim + ridges + cones;
  }

  void Furnish(Land& land) const override {
    for (const std::vector<Clearing>& river : rivers) {
      for (const Clearing& strip : river) FenceOff(land, strip);
    }
    land.LaySkeleton({-50, 88}, -35);
    land.LaySkeleton({2, -88}, 170);
    const auto outside = [this](float margin, float chance, float shore = 4) {
      return [=, this](Vec3 at) {
        const float openness = Openness(OnMap(at));
        // Nothing solid stands on the lava's crust, which shows as a shore.
        return openness > -margin || Molten(OnMap(at)) > -shore ? 0
               : openness > -margin - 7                         ? chance
                                                                : chance / 3;
      };
    };
    // A few big outcrops stand farther back, where their shadows fall short of the fields.
    // Their fallen drums lie several metres out, so they keep well back from the lava, where they
    // would fill the view of anyone on the shore.
    land.Sow(species::Basalt, {32, extent - 5, {1.9F, 2.7F}, colors::White, outside(22, 0.6F, 10)});
    land.Sow(species::Basalt, {15, extent - 5, {1.2F, 2.2F}, colors::White, outside(12, 0.55F, 8)});
    land.Sow(species::Basalt,
             {9, extent - 5, {0.5F, 1.1F}, colors::White, outside(3.5F, 0.45F, 7)});
    land.Sow(species::DeadTree, {6, extent - 5, {0.8F, 1.4F}, colors::White, outside(3, 0.5F)});
    land.Sow(species::Slag, {5, extent - 15, {0.5F, 1.5F}, colors::White, outside(2, 0.5F)});
    land.Thin();
  }

  void Plant(Land& land) const override {
    for (const Landmark& landmark : Landmarks) {
      const Vec2 at = landmark.Centre();
      land.spread.push_back({land.OnGround(at), landmark.Spread()});
      if (landmark.kind == nullptr) continue;
      // The breach, and a butte's face, turn towards the fields.
      land.props.push_back({landmark.kind, land.OnGround(at) - axis::Up * 0.6F,
                            landmark.heading + 180, landmark.scale});
    }
    // And a stack of basalt stands out of the lake, where nobody can go, in sight of every field.
    land.props.push_back({&species::Spire, land.OnGround({-7, 2}) - axis::Up * 0.6F, 20, 0.6F});
    land.Thin();
    const auto cool = [this](float size, float chance) {
      return [=, this](Vec3 at) {
        return IsScorched(OnMap(at))
                   ? 0
                   : chance * (0.12F + SmoothStep(0, 0.6F, Noise(OnMap(at) / size)));
      };
    };
    land.Sow(species::DryGrass,
             {1.3F, UndergrowthReach(), {0.6F, 1.5F}, colors::White, cool(6, 0.5F)});
    land.Sow(species::Stones,
             {2.2F, UndergrowthReach(), {0.4F, 1.5F}, Rgb(0x6C6468), cool(9, 0.7F)});
    // Cinders lie even where the ground is hot, and thickest by the lava, which has none.
    land.Sow(species::Cinders,
             {1.6F, UndergrowthReach(), {0.5F, 1.2F}, colors::White, [this](Vec3 at) {
                const float molten = Molten(OnMap(at));
                return molten > -0.6F ? 0 : 0.4F + 0.4F * SmoothStep(-9, -1, molten);
              }});
    land.Sow(species::DeadShrub,
             {4.2F, UndergrowthReach(), {0.7F, 1.5F}, colors::White, cool(7, 0.4F)});
    // Drifts heap up where the ash lies deep on level ground.
    land.Sow(species::AshDrift,
             {3.4F, UndergrowthReach(), {0.7F, 1.4F}, colors::White, [&land, this](Vec3 at) {
                const Vec2 point = OnMap(at);
                return IsScorched(point) || land.Normal(point).y < 0.95F
                           ? 0
                           : 0.5F * SmoothStep(0.4F, 1, Ashen(point, Fractal(point / 4.0F)));
              }});
    // Clinker heaps along the lava, where it broke up as it set, round the cracks that glow, and
    // scree on the slopes, with beds of it strewn here and there over the level ash.
    land.Sow(species::Scree,
             {2.6F, UndergrowthReach(), {0.6F, 1.3F}, colors::White, [&land, this](Vec3 at) {
                const Vec2 point = OnMap(at);
                if (IsScorched(point, 0.6F)) return 0.0F;
                float vent = -9;
                for (const Clearing& spot : hotSpots) vent = std::max(vent, spot.Depth(point));
                return std::max({0.7F * SmoothStep(0.1F, 0.5F, Noise(point / 6.0F + 20.0F)),
                                 0.8F * SmoothStep(-14, -3, Molten(point)),
                                 0.45F * SmoothStep(-4, -1, vent),
                                 0.4F * SmoothStep(0.97F, 0.85F, land.Normal(point).y)});
              }});
    // Tussocks crowd together wherever a little shelter let them take.
    land.Sow(species::DryGrass,
             {0.75F, UndergrowthReach(), {0.7F, 1.5F}, colors::White, [this](Vec3 at) {
                const Vec2 point = OnMap(at);
                const float patch = SmoothStep(0.4F, 0.6F, Noise(point / 3.5F + 50.0F));
                return patch == 0 || IsScorched(point) ? 0 : 0.7F * patch;
              }});
    // What is taller than a foot lies off the fields, where nothing runs, and away from the heat.
    const auto aside = [&land, this](float chance) {
      return [=, &land, this](Vec3 at) {
        const Vec2 point = OnMap(at);
        return Openness(point) > -7 || Molten(point) > -7 || land.Normal(point).y < 0.9F ? 0
                                                                                         : chance;
      };
    };
    land.Sow(species::FallenLog, {8, UndergrowthReach(), {0.8F, 1.2F}, colors::White, aside(0.4F)});
    land.Sow(species::Bones, {12, UndergrowthReach(), {0.8F, 1.3F}, colors::White, aside(0.35F)});
    land.Sow(species::Fern, {4.5F, UndergrowthReach(), {0.5F, 0.9F}, Rgb(0x9A9070), aside(0.25F)});
  }

  Color GroundColor(Vec3 point, Vec3 normal) const override {
    const Vec2 at = OnMap(point);
    const float mottle = Fractal(at / 4.0F);
    const Color rock = Lerp(Rgb(0x2C262A), Rgb(0x50464A), normal.y - 0.3F + mottle);
    if (glm::length(at) > extent - 8) {
      float crater = 0;
      for (const Cone& cone : Volcanoes) {
        crater = std::max(
            crater, SmoothStep(cone.crater * 2.2F, cone.crater, glm::distance(at, cone.centre)));
      }
      return Lerp(rock, Rgb(0xD8481C), crater);
    }
    // Ash that is warmer in some places and greyer in others, over darker flows of old lava.
    const Color ash =
        Lerp(Lerp(Rgb(0x58545A), Rgb(0x786A62), SmoothStep(-0.3F, 0.3F, Noise(at / 23.0F))),
             Rgb(0x8A807E), SmoothStep(0, 0.6F, Fractal(at / 9.0F + 40.0F, 3)) * 0.8F);
    const float drifts = Ashen(at, mottle);
    const float flows = SmoothStep(0.2F, 0.32F, Fractal(at / 15.0F + 7.0F, 3) + 0.1F * mottle);
    // Rusty, scorched ground round the cracks that glow.
    float scorch = 0;
    for (size_t field = 0; field < clearings.size(); ++field) {
      if (clearings[field].Depth(at) < -8) continue;
      for (size_t spot = field * SpotsInAField; spot < (field + 1) * SpotsInAField; ++spot)
        scorch = std::max(scorch, hotSpots[spot].Depth(at) / 2 + 1);
    }
    const Color ground = Lerp(Lerp(rock, ash, drifts * (1 - 0.75F * flows)), Rgb(0x5E3A2C),
                              std::clamp(scorch, 0.0F, 1.0F) * 0.5F) *
                         FieldTone(at);
    const float molten = Molten(at) + mottle * 2;
    // The lava's edge has set into a black crust. Round the lake, whose outline wanders farther,
    // the crust runs on in under it, barely warm, so that wherever the lava stops short the shore
    // shows and not a glow painted on the ground.
    const float lake = SmoothStep(34, 26, glm::length(at));
    const Color shore = Lerp(rock, Rgb(0x1E1A1C), SmoothStep(-9, -3, molten) * 0.8F);
    return Lerp(Lerp(shore, ground, SmoothStep(-2, -7, molten)),
                Lerp(Rgb(0xE04810), Rgb(0x3A1A16), lake),
                std::exp(std::min(molten, 0.0F) * Lerp(0.7F, 0.35F, lake)) * 0.8F * Heat(at));
  }

  void PrepareFeatures() const override { Features(); }

  void AddFeatures(Object& root) const override {
    Object& fire = root.AddChild("Lava");
    for (const Piece& piece : Features()) piece.AddTo(fire);
    for (const Clearing& field : clearings) AddEmbers(root, OnGround(field.from), FieldRadius + 4);
  }

 private:
  void AddField(Vec2 centre) {
    clearings.push_back({centre, centre, FieldRadius});
    for (int patch = 0; patch < SpotsInAField; ++patch) {
      const auto turn = static_cast<float>(patch);
      const Vec2 at = centre + Bearing(turn * 137.5F, std::sqrt(turn) * 6.3F);
      hotSpots.push_back({at, at, 3.3F + Noise(at)});
    }
  }

  // Each field's ash has its own cast, which blends into the next one's between them: grey, rusty,
  // yellowed by sulphur, black sand and bleached.
  static Color FieldTone(Vec2 point) {
    static const std::array<Color, Fields> Tones{
        Color(1), Color(1.16F, 0.88F, 0.78F, 1), Color(1.1F, 1.02F, 0.7F, 1),
        Color(0.7F, 0.68F, 0.72F, 1), Color(1.22F, 1.16F, 1.12F, 1)};
    const float turn = Heading(Vec3(point.x, 0, point.y)) / (360.0F / Fields);
    const auto field = static_cast<int>(std::floor(turn));
    return Lerp(Tones[(field % Fields + Fields) % Fields],
                Tones[((field + 1) % Fields + Fields) % Fields],
                SmoothStep(0.3F, 0.7F, turn - static_cast<float>(field)));
  }

  // 1 where ash lies deep, 0 where the rock beneath shows; `mottle` is the ground's fine pattern.
  float Ashen(Vec2 point, float mottle) const {
    return SmoothStep(
        -0.08F, 0.08F,
        Noise(point / 8.0F) * 0.5F + mottle * 0.8F + std::clamp(Openness(point), -4.0F, 2.0F) / 16);
  }

  // Too hot for anything to grow, and for stones to lie, within `shore` of the lava.
  bool IsScorched(Vec2 point, float shore = 2) const {
    return Molten(point) > -shore || std::ranges::any_of(hotSpots, [&](const Clearing& spot) {
             return spot.Depth(point) > 0;
           });
  }

  // How far out on the lava a point is; negative on land.
  float Molten(Vec2 point) const {
    constexpr float OutOfReach = 22;
    float depth = -OutOfReach / 2;
    for (const std::vector<Clearing>& river : rivers) {
      if (Clearing{river.front().from, river.back().to, OutOfReach}.Depth(point) < 0) continue;
      for (const Clearing& strip : river) depth = std::max(depth, strip.Depth(point));
    }
    return depth;
  }

  static void FenceOff(Land& land, const Clearing& strip) {
    for (float t = 0; t < 1; t += 0.25F) {
      land.pits.push_back({land.OnGround(Lerp(strip.from, strip.to, t)),
                           Lerp(strip.fromRadius, strip.toRadius, t) + 0.2F});
    }
  }

  // 1 where the lava is molten, towards 0 where it has crusted over. The lake is molten
  // throughout, while the channels across the fields have set in stretches.
  static float Heat(Vec2 point) {
    const float channel = SmoothStep(-0.1F, 0.3F, Noise(point / 14.0F + 60.0F));
    return std::max(channel, SmoothStep(34, 26, glm::length(point)));
  }

  Mesh Lava() const {
    Mesh lava;
    for (const std::vector<Clearing>& river : rivers) {
      AddLavaFlow(
          lava, river, [this](Vec2 point) { return OnGround(point) + axis::Up * 0.12F; }, Heat);
    }
    return lava;
  }

  Mesh Banks() const {
    Mesh banks;
    for (const std::vector<Clearing>& river : rivers)
      AddBanks(banks, river, [this](Vec2 point) { return OnGround(point); });
    return banks;
  }

  // Where the vents of a field of them steam.
  static Vec2 VentAt(const Landmark& landmark, int vent) {
    return landmark.Centre() +
           Bearing(landmark.heading + 90 + static_cast<float>(vent) * 125, 4.0F * landmark.scale);
  }

  // The flows down the cones keep their breadth, so that none seems to twist as it narrows. Lava
  // runs from each small broken cone's breach towards the fields, and stops short of them.
  Mesh Streams() const {
    Mesh streams;
    for (const Landmark& landmark : Landmarks) {
      if (landmark.kind != &species::BrokenCone) continue;
      const Vec2 breach = landmark.Centre() - Bearing(landmark.heading, 4 * landmark.scale);
      AddLavaStream(streams,
                    Meander(breach, breach - Bearing(landmark.heading - 4, 9 * landmark.scale),
                            1.3F * landmark.scale, 3, false),
                    [this](Vec2 point) { return OnGround(point) + axis::Up * 0.15F; });
    }
    for (const Cone& cone : Volcanoes) {
      for (Vec3 flow : cone.flows) {
        AddLavaStream(streams,
                      Meander(cone.centre + Bearing(flow.x, cone.vents),
                              cone.centre + Bearing(flow.x, flow.y), flow.z, 6, false),
                      [this](Vec2 point) {
                        return Vec3(point.x, DistantHeight(*this, point) + 0.6F, point.y);
                      });
      }
    }
    return streams;
  }

  Mesh Cracks() const {
    Rng rng(3);
    Mesh cracks;
    const auto ground = [this](Vec2 point) { return OnGround(point); };
    for (const Clearing& spot : hotSpots)
      AddCracks(cracks, spot.from, rng.Range(0, 360), spot.fromRadius * 1.7F, ground);
    // Each flow off the rim wells out of a rift.
    for (size_t river = 1; river < rivers.size(); ++river)
      AddCracks(cracks, rivers[river].front().from, rng.Range(0, 360), 7, ground);
    for (const Landmark& landmark : Landmarks) {
      if (landmark.kind != nullptr) continue;
      for (int vent = 0; vent < 3; ++vent) {
        AddCracks(cracks, VentAt(landmark, vent), rng.Range(0, 360), 5 * landmark.scale, ground);
      }
    }
    return cracks;
  }

  // Each cone smokes, the smaller ones less.
  std::vector<Piece> Features() const {
    std::vector<Piece> pieces{
        Piece{{name + "/lava", [this] { return Lava(); }}, LavaMaterial()},
        Piece{{name + "/streams", [this] { return Streams(); }}, StreamMaterial()},
        Piece{{name + "/cracks", [this] { return Cracks(); }}, CracksMaterial()},
        Piece{{name + "/banks", [this] { return Banks(); }}, StoneMaterial(), Shadow::Static}};
    for (const Cone& cone : Volcanoes) {
      const float size = cone.height / Volcano.height;
      const Vec3 crater{cone.centre.x, Height(cone.centre) + 14 * size, cone.centre.y};
      pieces.push_back(Plume(crater, size, Heading(crater)));
    }
    for (const Landmark& landmark : Landmarks) {
      for (int vent = 0; landmark.kind == nullptr && vent < 3; ++vent) {
        const Vec3 at = OnGround(VentAt(landmark, vent));
        pieces.push_back(Plume(at, 0.1F * landmark.scale, Heading(at)));
      }
    }
    // The channel between the northern fields steams where it crosses the middle of the plain,
    // in sight of the lookouts on either side that face across the lake.
    const Clearing& steaming = std::ranges::min(rivers[1], {}, [](const Clearing& strip) {
      return std::abs(glm::length(strip.from) - 35);
    });
    pieces.push_back(Plume(OnGround(steaming.from), 0.12F,
                           Heading(Vec3(steaming.from.x, 0, steaming.from.y)) + 90));
    return pieces;
  }

  std::vector<std::vector<Clearing>> rivers;
  // Where the fields glow through cracks.
  std::vector<Clearing> hotSpots;
};

}  // namespace

const Place& SurvivalGrounds() {
  static const auto* const place = new AshFields;
  return *place;
}

}  // namespace fern::places
